#pragma once

#include "content/vehicles/VehicleDesign.h"
#include "content/vehicles/VehicleLooks.h"

namespace content {

/// Who sits at the wheel: the walker's double, with the steering-wheel models that his hands follow, or, where the
/// design says so, the character chosen in the selector with the factory's wheel.
void AddDriverSeat(engine::SceneObject& root, const VehicleDesign& design, const VehicleLooks& looks);

}  // namespace content
