#pragma once

#include "jobs_world/traffic/KorvelTrafficManager.h"
#include "places/triggers/ITriggerEvent.h"

namespace KorvelStudios {

/// A zone with a limit on the number of traffic cars; -1 lifts it.
class TriggerTrafficDensity final : public engine::Component, public ITriggerEvent {
public:
    int densityOnEnter = -1;
    int densityOnExit = -1;

    void OnEnterTrigger(DetectTrigger&) override { KorvelTrafficManager::SetTrafficLimit(densityOnEnter); }
    void OnExitTrigger(DetectTrigger&) override { KorvelTrafficManager::SetTrafficLimit(densityOnExit); }
};

}  // namespace KorvelStudios
