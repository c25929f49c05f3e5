#pragma once

#include "engine/core/SceneObject.h"

namespace Vantor {

class VehicleController;

/// A wing: pushes the vehicle above it at its own place, along its own axes, the more the faster it goes.
class AerodynamicForce final : public engine::Component {
public:
    float MaxForvardForce = 0.f;  ///< N
    float MaxUpForce = -1000.f;   ///< N
    float MaxSpeed = 100.f;       ///< m/s at which they are reached

private:
    void Start() override;
    void FixedUpdate() override;

    engine::Ref<VehicleController> vehicle_;
};

}  // namespace Vantor
