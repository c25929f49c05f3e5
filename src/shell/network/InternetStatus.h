#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace KorvelStudios {

/// Tells whether the device is online by fetching a page every few seconds. The newest one replaces the one before.
class InternetStatus : public engine::Component {
public:
    static constexpr float poolingRate = 5.f;  ///< real seconds

    static inline engine::Ref<InternetStatus> Instance;

    InternetStatus();

    std::string primaryProbeUrl;
    std::string secondaryProbeUrl;  ///< asked only while the primary fails
    float requestTimeout = 10.f;    ///< seconds
    engine::Signal<bool> OnConnectionStatusChange;

    /// True until a probe fails; false without a monitor.
    static bool IsConnected() { return Instance && Instance->connected_; }
    bool ConnectedToInternet() const { return connected_; }
    void SetConnectedToInternet(bool value);

    void ForceCheckConnection();
    /// Probes once, leaving the status as it is.
    static void CheckConnectionCallback(engine::Owner owner, std::function<void(bool)> OnCheck);
    engine::Routine LoopUntilConnectionDetected();

private:
    void OnCreate() override;
    engine::Routine Probe(std::string url, bool& reached) const;
    engine::Routine Monitor();
    engine::Routine CheckInternetConnection(std::string url);
    engine::Routine CheckOnce(engine::Owner owner, std::function<void(bool)> OnCheck);

    bool connected_ = false;
};

}  // namespace KorvelStudios
