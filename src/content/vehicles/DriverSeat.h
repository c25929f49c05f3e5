#pragma once

#include "content/vehicles/VehicleDesign.h"
#include "content/vehicles/VehicleLooks.h"

namespace content {

/// One steering-wheel model in the cabin, for the workshop to offer.
struct SteeringWheelModel {
    std::string key, name;  ///< the key is the save's
    int price = 0;
    engine::Ref<engine::SceneObject> model;
};

/// Who sits at the wheel: the walker's double, with the steering-wheel models that his hands follow, or, where the
/// design says so, the character chosen in the selector with the factory's wheel. Returns the models, the factory's
/// first; none where the car keeps its one wheel.
std::vector<SteeringWheelModel> AddDriverSeat(engine::SceneObject& root, const VehicleDesign& design,
                                              const VehicleLooks& looks);
/// Reads the steering-wheel models of vehicles/steering_wheels.json.
void CheckSteeringWheels();

}  // namespace content
