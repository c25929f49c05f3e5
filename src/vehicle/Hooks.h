#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Signal.h"
#include "vehicle/lights/CarLightType.h"

namespace Vantor {
class CarController;
}

/// What the vehicle simulation asks of the layers above it. Connected in app/Wiring.cpp.
namespace Vantor::VehicleHooks {

// The player's commands to the body's own lights and doors, after the car's CarLighting has had them.
inline engine::Signal<CarController&, TurnsStates> OnTurnsCommand;
inline engine::Signal<CarController&> OnMainLightsCommand;
inline engine::Signal<CarController&> OnTrunkCommand;

}  // namespace Vantor::VehicleHooks
