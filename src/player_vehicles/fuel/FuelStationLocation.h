#pragma once

#include "engine/core/Component.h"
#include "places/triggers/ITriggerEvent.h"

namespace KorvelStudios {

class FuelSystem;

/// The bay of a fuel station: driving into it offers to fill up.
class FuelStationLocation : public engine::Component, public ITriggerEvent {
public:
    static inline engine::Ref<FuelSystem> targetFuelVehicle;          ///< the tank that the panel fills
    static inline engine::Ref<FuelStationLocation> mainFuelLocation;  ///< where tows go

    bool main = false;

    /// The tank of the car that the player took last; empty when there is no such car, or it has none.
    static engine::Ref<FuelSystem> ControlledTank();
    static void EnterGasStation();

    void OnEnterTrigger(DetectTrigger& detectTrigger) override;
    void OnExitTrigger(DetectTrigger& detectTrigger) override;

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
