#pragma once

#include <string>

#include "engine/core/Transform.h"

namespace Vantor {

/// One view of the vehicle camera. Angles are degrees, speeds m/s and rates per second.
struct CameraPreset {
    std::string PresetName;
    bool IsFirstPerson = false;
    bool CheckObstacles = false;

    // From the driver's seat
    bool LeanSteer = true;  ///< looks into turns
    float LookingBackLimitAngle = 170.f;
    /// Metres that the head moves aside at that limit, turned to the right and to the left.
    float LookingBackXOffset = 0.15f, lookingOffsideXOffset = 0.5f;

    // From outside
    /// Markers of the camera's pose for the smallest and (optionally) the largest vehicle. Init uses them up.
    engine::Ref<engine::Transform> MinCameraLocalPosition, MaxCameraLocalPosition;
    float MinTargetVehicleSize = 5.f, MaxTargetVehicleSize = 40.f;
    float VelocityMultiplier = 0.f;  ///< metres of look-ahead at 100 m/s

    bool EnableGForceOffset = false;  ///< falls back under acceleration and closes in under braking
    float AccelerationGForceMultiplier = 20.f, BrakeGForceMultiplier = 10.f;
    float GForceLerp = 0.01f;  ///< per physics step
    float GForceClamp = 0.f;   ///< the farthest back that it may fall; 0 is no limit

    bool EnableRotation = false;  ///< turns with the vehicle, and lets the player look round
    bool OnlyYRotation = false;
    float MinVerticalAngle = -15.f, MaxVerticalAngle = 40.f;
    float SetRotationSpeed = 5.f;

    float StandardFOV = 60.f, BoostFOV = 75.f;
    float SpeedFOVOffset = 30.f;  ///< added at 100 m/s
    float ChangeFovSpeed = 5.f;

    bool EnableShake = true;
    engine::Vec2 ShakeCameraRadius{0.08f, 0.08f};
    float ShakeSpeed = 1.f;
    float MinSpeedForStartShake = 15.f, MaxSpeedForMaxShake = 60.f;

    engine::Pose minPose, maxPose;  ///< what Init read from the markers

    void Init();
    engine::Vec3 GetLocalPosition(float targetSize) const;
    engine::Quat GetLocalRotation(float targetSize) const;
};

}  // namespace Vantor
