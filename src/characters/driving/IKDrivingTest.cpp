/*
 * Turns a wheel by player input and carries two hand targets round its rim, with no car or manager
 * involved. The wheel's angles are read before it is turned and the hands are placed after, so the
 * placement follows this frame's turn while the curves in `BlendHands` read the angle from before
 * it. The blends move last and shape the next frame's placement.
 */
#include "characters/driving/IKDrivingTest.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kTurnRate = 150.f;      ///< degrees a second at full input
constexpr float kRestFromAngle = 55.f;  ///< of the hand, past which it rests

}  // namespace

void IKDrivingTest::OnEnable() {
    leftOffsetAngle = rightOffsetAngle = 0.f;
}

void IKDrivingTest::Update() {
    if (!volante || !volanteParent) return;
    const float dt = Time::Delta();
    right_angle = SignedAngle(volante->Right(), volanteParent->Right(), volanteParent->Forward());
    left_angle = SignedAngle(volante->Right(), volanteParent->Right(), -volanteParent->Forward());
    // Positive input turns the wheel by a negative angle about z. Full input with a dt of 0.02 s
    // gives 150 * 0.02 = 3 degrees.
    volante->Rotate({0.f, 0.f, -Input::AxisRaw("Horizontal") * kTurnRate * dt});

    PlaceHands();
    FollowTargets(dt);
    if (animator) {
        animator->SetFloat("LeftHandOpened", Clamp01(leftHandOverLean + std::sin(leftHandRestLean) * 0.7f));
        animator->SetFloat("RightHandOpened", Clamp01(rightHandOverLean + std::sin(rightHandRestLean) * 0.7f));
    }
    BlendHands(dt);
}

void IKDrivingTest::PlaceHands() {
    const Quat frame = volanteParent->Rotation();
    const float b = leftOffsetAngle, a = rightOffsetAngle;
    // With the defaults of 1 and 0, a half-rested hand is at radius 0.5 and a fully rested one at
    // the hub.
    const float leftRadius = Lerp(raio, raioRest, leftHandRestLean);
    targetLeftHandPosition =
        volante->TransformPoint({-leftRadius * std::cos(b * kDegToRad), leftRadius * std::sin(b * kDegToRad),
                                 steerOffsetZ - leftHandOverLean * offsetMultiplierZ});
    // The order matters: the wheel's rotation, then the hand's place along the rim, then the
    // hand's own angles. The grip thus keeps its set to the rim wherever the hand has slid.
    targetLeftHandRotation =
        Slerp(volante->Rotation() * Euler(0.f, 0.f, -b) * Euler(Lerp(lhRot, lhRotRest, leftHandRestLean)),
              Euler(frame * lhRotOver), leftHandOverLean);

    const float rightRadius = Lerp(raio, raioRest, rightHandRestLean);
    targetRightHandPosition =
        volante->TransformPoint({rightRadius * std::cos(a * kDegToRad), rightRadius * std::sin(a * kDegToRad),
                                 steerOffsetZ - rightHandOverLean * offsetMultiplierZ});
    targetRightHandRotation =
        Slerp(volante->Rotation() * Euler(0.f, 0.f, a) * Euler(Lerp(rhRot, rhRotRest, rightHandRestLean)),
              Euler(frame * rhRotOver), rightHandOverLean);
}

void IKDrivingTest::FollowTargets(float dt) {
    // Positions follow at the blended speed, rotations at the base one.
    const auto follow = [&](const Ref<Transform>& hand, Vec3 position, Quat rotation, float over) {
        if (!hand) return;
        // At a let-go of 0.5 the blended speed is 8, so a dt of 0.02 s closes 0.16 of the gap in
        // position, and 0.2 of it in rotation at the base speed of 10.
        hand->SetPose(Lerp(hand->Position(), position, Lerp(speed, speedOnOver, over) * dt),
                      Slerp(hand->Rotation(), rotation, speed * dt));
    };
    follow(leftHand, targetLeftHandPosition, targetLeftHandRotation, leftHandOverLean);
    follow(rightHand, targetRightHandPosition, targetRightHandRotation, rightHandOverLean);
}

void IKDrivingTest::BlendHands(float dt) {
    const float restStep = 0.6f * offsetSpeedZ * dt;
    const Transform& frame = *volanteParent;
    if (rightHand) {
        const float angle = SignedAngle(rightHand->Position() - frame.Position(), frame.Right(), frame.Forward());
        // All or nothing: -60 gives 1, and exactly -55 still gives 0. The lean eases towards this
        // value, so crossing the threshold does not make the hand jump.
        rightHandRest = angle < -kRestFromAngle ? 1.f : 0.f;
        rightHandOverLean = MoveTowards(rightHandOverLean, rightHandOverValueCurve.Evaluate(right_angle), 2.f * dt);
        rightHandRestLean = MoveTowards(rightHandRestLean, rightHandRest, restStep);
        // By default the offset moves 10 degrees a second, so a change of 20 in the curve takes
        // two seconds to reach.
        rightOffsetAngle =
            MoveTowardsAngle(rightOffsetAngle, rightHandAngleCurve.Evaluate(right_angle), offsetAngleLeanSpeed * dt);
    }
    if (leftHand) {
        const float angle = SignedAngle(leftHand->Position() - frame.Position(), -frame.Right(), frame.Forward());
        leftHandRest = -angle > kRestFromAngle ? 1.f : 0.f;
        leftHandOverLean = MoveTowards(leftHandOverLean, leftHandOverValueCurve.Evaluate(left_angle), 2.f * dt);
        leftHandRestLean = MoveTowards(leftHandRestLean, leftHandRest, restStep);
        leftOffsetAngle =
            MoveTowardsAngle(leftOffsetAngle, leftHandAngleCurve.Evaluate(left_angle), offsetAngleLeanSpeed * dt);
    }
}

}  // namespace KorvelStudios
