#pragma once

#include "vehicle/body/CarController.h"

namespace Vantor {

/// Degrees of counter-steer that the touch schemes add: the slip angle of a car that is moving forwards.
inline float SteeringHelp(const engine::Ref<CarController>& car) {
    return car && car->VehicleDirection() >= 0 && car->CurrentSpeed() > 1.f ? car->VelocityAngle() : 0.f;
}

/// A sensitivity that is missing from the settings reads as 0, which would kill the steering.
inline float UsableSensitivity(float sensitivity) {
    return sensitivity > 0.f ? sensitivity : 1.f;
}

}  // namespace Vantor
