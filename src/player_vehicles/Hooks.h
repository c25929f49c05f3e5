#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Signal.h"

namespace engine {
class SceneObject;
}

/// What the player's vehicles ask of the screens and layers above them. Connected in app/Wiring.cpp.
namespace KorvelStudios::PlayerVehicleHooks {

/// The workshop opened on this car: its panel opens and its cameras frame the car.
inline engine::Signal<engine::SceneObject&> OnWorkshopEntered;
inline engine::Signal<> OnWorkshopLeft;

/// The workshop or a loaded save switched on one object of a car's part: what follows a part, such as the steering
/// wheel that the driver's hands hold, takes it up.
inline engine::Signal<engine::SceneObject&> OnPartShown;

/// Another car was chosen in the garage: the walker starts from the scene's start point next time.
inline engine::Signal<> ForgetWalkerPose;

/// The player left a car, so its empty-tank alerts no longer apply.
inline engine::Signal<> CloseFuelAlerts;

}  // namespace KorvelStudios::PlayerVehicleHooks
