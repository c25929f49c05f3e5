#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/data/DateTime.h"

namespace KorvelStudios {

/// The time that rentals and rewards trust: fetched from a time service, and advanced by real time in between, so that
/// setting the device's clock gains nothing.
class CloudClock : public engine::Component {
public:
    static constexpr const char* DEBUG_TIME_KEY = "DebugTimeKey";

    enum class State { NotInitialized, Initializing, Initialized, FailedToInitialize };

    struct CloudClockConfiguration {
        std::string name;
        std::string url = DefaultUrl();
        std::string dateTimeProperty = "dateTime";
    };

    /// Success, and a message on failure.
    static inline engine::Signal<bool, const std::string&> OnInitialize;
    /// The time, and the seconds that this tick added.
    static inline engine::Signal<engine::DateTime, float> OnTickTime;
    static inline engine::Signal<> OnReset;

    std::vector<CloudClockConfiguration> cloudClockConfigurationList;  ///< tried in order
    int maxRetries = 3;                                                ///< requests to each service
    bool useCloudClock = true;    ///< false starts from the device's time, until a service answers
    float requestTimeout = 10.f;  ///< seconds
    float tickDelay = 0.15f;      ///< real seconds

    State currentState = State::NotInitialized;
    engine::TimeSpan debugTime;  ///< a developer's offset, kept in the preferences

    static engine::Ref<CloudClock> Instance();

    /// In year 1 until a service has answered.
    engine::DateTime GetTime() const { return cloudClockDate_ + debugTime; }
    void Restart();
    virtual void LoadDebugTime();
    /// Drops the developer's offset.
    virtual void Reset();

private:
    static std::string DefaultUrl();

    void OnCreate() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    void Halt();
    engine::Routine StartUp();
    engine::Routine InitializeDate();
    engine::Routine InitializeCloudClock();
    engine::Routine Download(std::string url, std::string& reply);
    bool TakeDate(const CloudClockConfiguration& service, const std::string& reply);
    engine::Routine AutoReconnection();
    void RestartTicking();
    engine::Routine TickTime();

    static inline engine::Ref<CloudClock> instance_;

    engine::DateTime cloudClockDate_;
    bool debugTimeLoaded_ = false;
    engine::RoutineHandle ticking_, reconnection_;
};

}  // namespace KorvelStudios
