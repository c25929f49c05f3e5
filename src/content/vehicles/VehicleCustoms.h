#pragma once

#include "content/vehicles/DriverSeat.h"
#include "content/vehicles/VehicleLooks.h"

namespace Vantor {
class CarController;
}

namespace content {

/// Gives a car its wheels' meshes and all that lets a garage entry repaint and refit it. Call it once everything that
/// is painted is in place. The steering-wheel models, where there are two or more, become the set "Volante".
void AddVehicleCustoms(Vantor::CarController& car, const VehicleDesign& design, const VehicleLooks& looks,
                       const std::vector<SteeringWheelModel>& steeringWheels = {});

}  // namespace content
