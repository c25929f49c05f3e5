#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/data/DateTime.h"
#include "engine/ui/Sprite.h"
#include "shell/flow/SceneHandler.h"
#include "shell/network/CloudClock.h"

namespace KorvelStudios {

/// What a calendar day, a timed reward or a mission pays.
struct Reward {
    std::string id;
    std::string name;
    int quantity = 0;
    engine::ui::Sprite sprite;
};

/// Ties a reward component to the network clock: it initialises when the clock does, after every scene load and when
/// the game gets the focus back, and passes the clock's ticks on. Components of one type are told apart by
/// `instanceId`, which also ends their storage keys.
template <class T>
class DailyRewardsCore : public engine::Component {
public:
    std::string instanceId = "daily_rewards";
    std::string dateFormat = "d' Days 'hh\\:mm\\:ss";
    engine::Signal<> OnInitialize;
    engine::Signal<engine::DateTime, float> OnTickTime;

    /// The first live component of type T with that id.
    static engine::Ref<T> GetInstance(std::string_view id) {
        for (const engine::Ref<T>& live : Live())
            if (live && live->instanceId == id) return live;
        return {};
    }

    std::string GetFormattedTime(engine::TimeSpan span) const { return span.Format(dateFormat); }
    /// "{key}_{id}", or the key alone without an id.
    std::string Key(std::string_view key) const {
        return instanceId.empty() ? std::string(key) : fmt::format("{}_{}", key, instanceId);
    }

    virtual void OnTickCloudClock(engine::DateTime date, float step) { OnTickTime(date, step); }
    virtual void OnInitializeCloudClock(bool success, const std::string& error) {
        if (!success) {
            engine::Log::Error("{}", error);
            return;
        }
        Initialize();
        OnInitialize();
    }
    virtual void Initialize() = 0;
    virtual void OnReset() = 0;

protected:
    static bool ClockReady() {
        const auto clock = CloudClock::Instance();
        return clock && clock->currentState == CloudClock::State::Initialized;
    }

    void OnCreate() override {
        auto& live = Live();
        std::erase_if(live, [](const engine::Ref<T>& entry) { return !entry; });
        for (const engine::Ref<T>& other : live)
            if (other->instanceId == instanceId) {
                engine::Log::Error("Multiple instances with same id found. Destroying {} with instance id {}",
                                   object().Name(), instanceId);
                engine::Destroy(object());
                return;
            }
        live.push_back(engine::Ref<T>(static_cast<T&>(*this)));
    }
    void OnEnable() override {
        SceneHandler::OnFinishLoadScene.Connect(this, [this] {
            if (!ClockReady()) return;
            Initialize();
            OnInitialize();
        });
        CloudClock::OnInitialize.Connect(
            this, [this](bool success, const std::string& error) { OnInitializeCloudClock(success, error); });
        CloudClock::OnTickTime.Connect(this,
                                       [this](engine::DateTime date, float step) { OnTickCloudClock(date, step); });
        CloudClock::OnReset.Connect(this, [this] { OnReset(); });
    }
    void OnDisable() override {
        SceneHandler::OnFinishLoadScene.Disconnect(this);
        CloudClock::OnInitialize.Disconnect(this);
        CloudClock::OnTickTime.Disconnect(this);
        CloudClock::OnReset.Disconnect(this);
    }
    void OnApplicationFocus(bool focused) override {
        if (focused && ClockReady()) Initialize();
    }

private:
    static std::vector<engine::Ref<T>>& Live() {
        static std::vector<engine::Ref<T>> live;
        return live;
    }
};

}  // namespace KorvelStudios
