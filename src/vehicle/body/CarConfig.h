#pragma once

#include <vector>

#include "engine/math/Curve.h"

namespace Vantor {

struct EngineConfig {
    float MaxMotorTorque = 150.f;           ///< N·m, split evenly over the drive wheels
    engine::Curve MotorTorqueFromRpmCurve;  ///< share of that, by thousands of RPM
    float MaxRPM = 7000.f;
    float MinRPM = 700.f;
    float RPMEngineToRPMWheelsFast = 15.f;  ///< per second, revving up under throttle
    float RPMEngineToRPMWheelsSlow = 4.f;   ///< otherwise
    float SpeedLimit = 0.f;                 ///< m/s; torque fades from half of it on; 0 is none

    float CutOffRPM = 6800.f;
    float TargetCutOffRPM = 6400.f;
    float CutOffTime = 0.1f;

    bool EnableTurbo = false;
    float TurboIncreaseSpeed = 3.f;
    float TurboDecreaseSpeed = 10.f;
    float TurboAdditionalTorque = 0.2f;  ///< share at full turbo

    bool EnableBoost = false;
    float BoostAmount = 2.f;           ///< seconds
    float BoostAdditionalPower = 1.f;  ///< share

    float ProbabilityBackfire = 0.2f;
    float RPMToNextGear = 6500.f;
    float RPMToPrevGearDiff = 500.f;  ///< a downshift must land this far below RPMToNextGear
};

struct SteerConfig {
    float MaxSteerAngle = 25.f;
    bool EnableSteerLimit = true;
    engine::Curve SteerLimitCurve;  ///< share of the steering by m/s; above 0
    /// Degrees a second by the gap between slip angle and steering angle, towards the slide and away from it.
    engine::Curve SteerChangeSpeedToVelocity, SteerChangeSpeedFromVelocity;

    float MaxVelocityAngleForHelp = 120.f;
    float MinSpeedForHelp = 1.5f;             ///< m/s
    float HelpDriftIntensity = 0.8f;          ///< degrees of counter-steer for each degree of slip angle
    engine::Curve HandBrakeAngularHelpCurve;  ///< extra yaw, by yaw rate
    engine::Curve DriftResistanceCurve;       ///< yaw help in a drift, by signed yaw rate
    float MaxSpeedForMaxAngularHelp = 20.f;   ///< m/s
    float DriftLimitAngle = 0.f;              ///< 0 is none

    float ABS = 0.f;  ///< 0 is off; more releases earlier
    float TCS = 0.f;  ///< 0 is off; more cuts earlier
};

struct GearboxConfig {
    float ChangeUpGearTime = 0.3f;
    float ChangeDownGearTime = 0.2f;
    bool AutomaticGearBox = true;
    std::vector<float> GearsRatio;  ///< first gear first
    float MainRatio = 1.f;
    bool HasRGear = true;
    float ReversGearRatio = 1.f;  ///< positive
};

}  // namespace Vantor
