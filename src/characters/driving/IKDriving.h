#pragma once

#include <optional>

#include "characters/seated/SteeringWheelManager.h"
#include "engine/math/Curve.h"

namespace engine {
class Animator;
}

namespace KorvelStudios {

class CharacterDrivingPose;

/// Moves a driver's hand targets round the steering-wheel rim as the wheel turns. Each hand blends between gripping,
/// letting go at large wheel angles and resting nearer the hub at the far end of a turn, by curves of the wheel's
/// angle and of the hand's own, and opens or closes the animated hand to match.
class IKDriving : public engine::Component {
public:
    engine::Ref<engine::Transform> steeringWheelParent;  ///< the frame in which angles are measured
    engine::Ref<engine::Transform> rightHand, leftHand;  ///< the rig's hand targets
    engine::Vec3 targetRightHandPos = engine::kZero, targetLeftHandPos = engine::kZero;
    engine::Quat targetRightHandRot = engine::kIdentity, targetLeftHandRot = engine::kIdentity;
    std::optional<SteeringWheelManager::SteeringWheel> steeringWheel;
    float moveSpeed = 10.f;                                       ///< of a gripping hand, per second
    float rotationSpeed = 10.f;                                   ///< kept with the model
    float leftAngleOffset = 0.f, rightAngleOffset = 0.f;          ///< degrees along the rim from the model's grip
    float angleAdjustSpeed = 10.f;                                ///< degrees a second
    float lefthandDepthOffset = 0.f, righthandDepthOffset = 0.f;  ///< m
    float depthMultiplier = 0.5f;                                 ///< m pulled back by a hand that lets go
    float depthAdjustSpeed = 3.f;                                 ///< the rest blends at 0.6 times this a second
    engine::Vec3 rightHandRotation = engine::kZero, leftHandRotation = engine::kZero;  ///< gripping, degrees
    float restPositionRadius = 0.12f;                                                  ///< m
    engine::Curve restAngleValue;  ///< hand angle to rest amount (0 grip, 1 rest)
    engine::Vec3 rightHandRestRotation = engine::kZero, leftHandRestRotation = engine::kZero;
    float leftRestState = 0.f, rightRestState = 0.f;  ///< drive the open hand
    float leftRestLerp = 0.f, rightRestLerp = 0.f;    ///< drive radius and rotation
    engine::Vec3 rightHandOverRotation = engine::kZero, leftHandOverRotation = engine::kZero;  ///< letting go
    engine::Curve leftOverCurve, rightOverCurve;  ///< wheel angle to let-go amount
    float overPositionSpeed = 6.f;                ///< of a hand that has let go, per second
    float leftOverLerp = 0.f, rightOverLerp = 0.f;
    engine::Curve leftAngleCurve, rightAngleCurve;  ///< wheel angle to the hand's place along the rim
    engine::Ref<engine::Animator> handAnimator;
    float currentRightAngle = 0.f, currentLeftAngle = 0.f;  ///< the wheel's, seen from each side
    engine::Ref<CharacterDrivingPose> DrivingPose;
    bool Debuging = false;  ///< rays and lines, once the game can draw them

    void SetSteeringParent(engine::Ref<engine::Transform> parent) { steeringWheelParent = std::move(parent); }
    void SetSteeringWheel(const engine::Ref<engine::Transform>&) {}
    void RotateSteeringWheel() {}
    /// Works out the wanted pose of the right hand, then of the left.
    void UpdateHandPositions();
    /// Degrees from the frame's right, about its forward (mirrored for the left hand).
    float GetHandAngle(const engine::Transform& hand, bool isLeftHand) const;

    /// After the car has turned its wheel.
    int ExecutionOrder() const override { return 100; }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void FollowTargets(float dt);
    void BlendHands(float dt);
};

}  // namespace KorvelStudios
