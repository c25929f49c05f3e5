/*
 * Each frame this measures the wheel's turn, works out a wanted pose on the rim for each hand,
 * eases the hand targets towards it and opens or closes the animated hands. The blends that shape
 * the pose move last, by the wheel's angle and by where the hands have just come to, so a new
 * blend shows in the next frame. The manager above supplies the wheel and its frame on enabling,
 * and the pose component supplies the hand targets at start.
 */
#include "characters/driving/IKDriving.h"

#include "characters/driving/CharacterDrivingPose.h"
#include "characters/driving/DriverCharacterManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace KorvelStudios {

using namespace engine;

void IKDriving::OnEnable() {
    // From zero the hands set out from the wheel model's own grip angles. The let-go and rest
    // blends keep their values through a disable and enable.
    leftAngleOffset = rightAngleOffset = 0.f;
    if (const auto manager = object().GetInParent<DriverCharacterManager>()) manager->SetupIKDriver(*this);
}

void IKDriving::Start() {
    DrivingPose = object().Get<CharacterDrivingPose>();
    if (!DrivingPose) return;
    handAnimator = DrivingPose->animator;
    leftHand = DrivingPose->IKReferences.leftHandIKTarget;
    rightHand = DrivingPose->IKReferences.rightHandIKTarget;
}

float IKDriving::GetHandAngle(const Transform& hand, bool isLeftHand) const {
    const Transform& frame = *steeringWheelParent;
    // The axis is the same for both hands while the zero direction flips, so hands in mirror image
    // give opposite signs. `BlendHands` negates the left one, and one rest curve serves both.
    return SignedAngle(hand.Position() - frame.Position(), isLeftHand ? -frame.Right() : frame.Right(),
                       frame.Forward());
}

void IKDriving::UpdateHandPositions() {
    const SteeringWheelManager::SteeringWheel& model = *steeringWheel;
    const Transform& wheel = *model.steerTransform;
    const Quat frame = steeringWheelParent->Rotation();

    const float a = rightAngleOffset + model.rightAngleOffset;
    const float rightRadius = Lerp(model.steerSize, restPositionRadius, rightRestLerp);
    const float rightDepth = righthandDepthOffset + model.DepthOffset - rightOverLerp * depthMultiplier;
    // A point on a circle in the wheel's own space: 0 degrees is (r, 0) and 90 is (0, r). With a
    // rim of 0.18 and a rest radius of 0.12, a half-rested hand sits at 0.15.
    targetRightHandPos = wheel.TransformPoint(
        {rightRadius * std::cos(a * kDegToRad), rightRadius * std::sin(a * kDegToRad), rightDepth});
    const Quat rightGrip =
        wheel.Rotation() * Euler(0.f, 0.f, a) * Euler(Lerp(rightHandRotation, rightHandRestRotation, rightRestLerp));
    // The let-go angles are turned as a vector by the frame, and only then read as angles.
    targetRightHandRot = Slerp(rightGrip, Euler(frame * rightHandOverRotation), rightOverLerp);

    const float b = leftAngleOffset + model.leftAngleOffset;
    const float leftRadius = Lerp(model.steerSize, restPositionRadius, leftRestLerp);
    const float leftDepth = lefthandDepthOffset + model.DepthOffset - leftOverLerp * depthMultiplier;
    // Only x is mirrored, so the same angle gives both hands the same height, and the grip below
    // turns by -b to match.
    targetLeftHandPos =
        wheel.TransformPoint({-leftRadius * std::cos(b * kDegToRad), leftRadius * std::sin(b * kDegToRad), leftDepth});
    const Quat leftGrip =
        wheel.Rotation() * Euler(0.f, 0.f, -b) * Euler(Lerp(leftHandRotation, leftHandRestRotation, leftRestLerp));
    targetLeftHandRot = Slerp(leftGrip, Euler(frame * leftHandOverRotation), leftOverLerp);
}

void IKDriving::Update() {
    if (!steeringWheel || !steeringWheel->steerTransform || !steeringWheelParent) return;
    const float dt = Time::Delta();
    const Transform& wheel = *steeringWheel->steerTransform;
    const Transform& frame = *steeringWheelParent;
    currentRightAngle = SignedAngle(wheel.Right(), frame.Right(), frame.Forward());
    // The same turn with the opposite sign: 30 on the right is -30 on the left. As an angle
    // between two directions it cannot count whole turns.
    currentLeftAngle = SignedAngle(wheel.Right(), frame.Right(), -frame.Forward());

    UpdateHandPositions();
    FollowTargets(dt);
    if (handAnimator) {
        // Full rest alone opens the hand by sin(1) * 0.7, about 0.59. With a let-go of 0.5 added
        // the sum passes 1 and is clamped.
        handAnimator->SetFloat("LeftHandOpened", Clamp01(leftOverLerp + std::sin(leftRestState) * 0.7f));
        handAnimator->SetFloat("RightHandOpened", Clamp01(rightOverLerp + std::sin(rightRestState) * 0.7f));
    }
    BlendHands(dt);
}

void IKDriving::FollowTargets(float dt) {
    const auto follow = [dt](const Ref<Transform>& hand, Vec3 position, Quat rotation, float speed) {
        if (!hand) return;
        hand->SetPose(Lerp(hand->Position(), position, speed * dt), Slerp(hand->Rotation(), rotation, speed * dt));
    };
    follow(rightHand, targetRightHandPos, targetRightHandRot, Lerp(moveSpeed, overPositionSpeed, rightOverLerp));
    follow(leftHand, targetLeftHandPos, targetLeftHandRot, Lerp(moveSpeed, overPositionSpeed, leftOverLerp));
}

void IKDriving::BlendHands(float dt) {
    // At the default of 3 this is 1.8 a second, so a full change of rest takes about 0.56 s,
    // against 0.5 s for letting go.
    const float restStep = 0.6f * depthAdjustSpeed * dt;
    if (rightHand) {
        const float rest = restAngleValue.Evaluate(GetHandAngle(*rightHand, false));
        rightOverLerp = MoveTowards(rightOverLerp, rightOverCurve.Evaluate(currentRightAngle), 2.f * dt);
        rightRestLerp = MoveTowards(rightRestLerp, rest, restStep);
        rightRestState = MoveTowards(rightRestState, rest, restStep);
        rightAngleOffset =
            MoveTowardsAngle(rightAngleOffset, rightAngleCurve.Evaluate(currentRightAngle), angleAdjustSpeed * dt);
    }
    if (leftHand) {
        const float rest = restAngleValue.Evaluate(-GetHandAngle(*leftHand, true));
        leftOverLerp = MoveTowards(leftOverLerp, leftOverCurve.Evaluate(currentLeftAngle), 2.f * dt);
        leftRestLerp = MoveTowards(leftRestLerp, rest, restStep);
        leftRestState = MoveTowards(leftRestState, rest, restStep);
        leftAngleOffset =
            MoveTowardsAngle(leftAngleOffset, leftAngleCurve.Evaluate(currentLeftAngle), angleAdjustSpeed * dt);
    }
}

}  // namespace KorvelStudios
