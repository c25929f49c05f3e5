#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Curve.h"

namespace engine {
class Animator;
}

namespace KorvelStudios {

/// A bench for the hands on a stand-alone wheel that it turns itself by the horizontal axis: the motion of
/// `IKDriving`, with a plain rest threshold in place of a curve.
class IKDrivingTest : public engine::Component {
public:
    engine::Ref<engine::Transform> volanteParent, volante;
    engine::Ref<engine::Transform> rightHand, leftHand;
    engine::Vec3 targetRightHandPosition = engine::kZero, targetLeftHandPosition = engine::kZero;
    engine::Quat targetRightHandRotation = engine::kIdentity, targetLeftHandRotation = engine::kIdentity;
    float speed = 10.f;
    float speedRotation = 10.f;  ///< kept with the bench
    float leftOffsetAngle = 0.f, rightOffsetAngle = 0.f;
    float offsetAngleLeanSpeed = 10.f;
    float raio = 1.f;  ///< rim radius, m
    float steerOffsetZ = 0.f, offsetMultiplierZ = 0.5f, offsetSpeedZ = 3.f;
    engine::Vec3 rhRot = engine::kZero, lhRot = engine::kZero;
    float raioRest = 0.f;
    engine::Vec3 rhRotRest = engine::kZero, lhRotRest = engine::kZero;
    float leftHandRest = 0.f, rightHandRest = 0.f, leftHandRestLean = 0.f, rightHandRestLean = 0.f;
    engine::Vec3 rhRotOver = engine::kZero, lhRotOver = engine::kZero;
    bool resetOver = false;  ///< kept with the bench
    engine::Curve leftHandOverValueCurve, rightHandOverValueCurve;
    float speedOnOver = 6.f;
    float leftHandOverLean = 0.f, rightHandOverLean = 0.f;
    engine::Curve leftHandAngleCurve, rightHandAngleCurve;
    engine::Ref<engine::Animator> animator;
    float right_angle = 0.f, left_angle = 0.f;

    /// After the animation of the frame is known and before the rig runs.
    int ExecutionOrder() const override { return 100; }

private:
    void OnEnable() override;
    void Update() override;

    void PlaceHands();
    void FollowTargets(float dt);
    void BlendHands(float dt);
};

}  // namespace KorvelStudios
