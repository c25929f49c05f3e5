/*
 * Makes its object's transform the reference camera of the traffic system and repeats this about
 * every 0.8 seconds while enabled.
 */
#include "jobs_world/traffic/TrafficCamera.h"

#include "kits/traffic/TrafficSystem.h"

namespace KorvelStudios {

using namespace engine;

void TrafficCamera::Activate() {
    if (kits::TrafficSystem::Instance) kits::TrafficSystem::Instance->SetReferenceCamera(transform());
}

void TrafficCamera::Start() {
    initialized_ = true;
    OnEnable();
}

void TrafficCamera::OnEnable() {
    // Before Start has set the flag this does nothing; Start then calls it itself. Since OnDisable
    // stops the loop, enabling again does not leave two running.
    if (initialized_ && ActivateOnEnable) Run(KeepActivating());
}

void TrafficCamera::OnDisable() {
    StopAllRoutines();
}

Routine TrafficCamera::KeepActivating() {
    constexpr float kInterval = 0.8f;
    for (;;) {
        Activate();
        co_await NextFrame();
        co_await Seconds(kInterval);
    }
}

}  // namespace KorvelStudios
