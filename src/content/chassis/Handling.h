#pragma once

#include "engine/physics/WheelCollider.h"
#include "vehicle/body/CarConfig.h"

namespace engine {
class DataNode;
}

namespace content {

/// How a car drives: the "handling" block of its data file.
struct Handling {
    struct Axle {
        bool driven = false;
        float braking = 0;  ///< what its brakes alone can slow the car by, in g
        float grip = 1;     ///< multiplies the tyre's sideways curve
        float antiRoll = 0;
    };

    float mass = 0;                ///< kg
    float drag = 0;                ///< share of the speed lost per second
    float centerOfMassHeight = 0;  ///< metres
    float frontWeight = 0.5f;      ///< share on the front axle

    float travel = 0;         ///< metres of suspension
    float rideFrequency = 0;  ///< Hz at which the body bounces
    float rideDamping = 0;    ///< share of critical damping
    float rollCenter = 0;     ///< metres above the ground

    float wheelMass = 0, wheelDamping = 0, rollingResistance = 0, standingResistance = 0;
    float brakeSpeed = 0;
    engine::WheelFrictionCurve forwardFriction, sidewaysFriction;
    Axle front, rear;

    Vantor::EngineConfig engine;
    Vantor::GearboxConfig gearbox;
    Vantor::SteerConfig steer;
};

/// What the block leaves out comes from assets/driving/handling.json, so an empty block is an ordinary small car.
Handling ReadHandling(const engine::DataNode& block);

}  // namespace content
