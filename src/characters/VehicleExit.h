#pragma once

#include "engine/core/SceneObject.h"

namespace Vantor {
class VehicleController;
}

/// Where someone who gets out of a vehicle can stand.
namespace KorvelStudios::VehicleExit {

/// Whether the cabin's steering wheel is on the right. A vehicle without one counts as left-hand drive.
bool CheckRightSteering(Vantor::VehicleController& vehicle);

/// The driver's side if it is free, else the other side, else the front, else the right side after all. The search and
/// its result are `lift` metres above the vehicle's origin.
engine::Vec3 Find(Vantor::VehicleController& vehicle, engine::LayerMask obstacles, float lift);

}  // namespace KorvelStudios::VehicleExit
