#pragma once

#include "engine/physics/Collision.h"
#include "vehicle/body/VehicleController.h"

namespace Vantor {

/// Whether a lasting contact rubs hard enough to be heard and to throw sparks.
inline bool IsScraping(const VehicleController& vehicle, const engine::Collision& collision) {
    constexpr float kSlowest = 1.f, kSlowestAgainstBody = 5.f;  // m/s
    if (vehicle.CurrentSpeed() < kSlowest) return false;
    return !collision.rigidbody ||
           engine::Distance(collision.rigidbody->Velocity(), vehicle.RB().Velocity()) > kSlowestAgainstBody;
}

}  // namespace Vantor
