/*
 * Seats a driver made of little more than two empty hand targets at a bare wheel and checks where
 * IKDriving puts the hands. The walker supplies the template, the seat spawns the model from it,
 * and the wheel manager supplies the rim's size, depth and grip angles. Positions are read in the
 * wheel's own space, where x and y give the distance from the hub and z the depth. Where a test is
 * about a blend, constant curves hold its goal still, so that elapsed time alone explains the
 * value.
 */
#include "characters/driving/CharacterDrivingPose.h"
#include "characters/driving/DriverCharacterManager.h"
#include "characters/driving/IKDriving.h"
#include "characters/walker/PlayerCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/core/Faults.h"
#include "engine/render/MeshRenderer.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/Parameters.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

// A radius, and an angle in degrees measured upwards from the horizontal line through the hub.
constexpr float kRim = 0.18f, kGrip = 15.f;

/// A seat with a wheel in front of it, and a driver model whose two hand targets are all its rig.
struct AtTheWheel : testing::Test {
    SceneObject& car = SceneObject::Create("Car");
    Transform& wheel = car.AddChild("Wheel", {0.f, 0.6f, 0.5f}).transform();
    SteeringWheelManager& wheels = car.AddChild("SteeringWheels").Add<SteeringWheelManager>();
    DriverCharacterManager& seat = car.AddChild("Seat").Add<DriverCharacterManager>();
    PlayerCharacter& walker = SceneObject::Create("Walker").Add<PlayerCharacter>();

    AtTheWheel() {
        wheels.steerings = {{.steerTransform = wheel,
                             .steerSize = kRim,
                             .DepthOffset = -0.05f,
                             .leftAngleOffset = kGrip,
                             .rightAngleOffset = kGrip}};
        walker.DriverTemplate = {"Driver", [](SceneObject& root) {
                                     root.AddChild("LeftHandTarget");
                                     root.AddChild("RightHandTarget");
                                     root.AddChild("Body").Add<SkinnedMeshRenderer>();
                                     root.AddChild("Head");
                                     auto& pose = root.Add<CharacterDrivingPose>();
                                     // There is no skeleton to search, so the two targets are
                                     // named outright.
                                     pose.AutoFindIKReferences = false;
                                     pose.IKReferences.leftHandIKTarget = root.transform().Find("LeftHandTarget");
                                     pose.IKReferences.rightHandIKTarget = root.transform().Find("RightHandTarget");
                                     auto& hands = root.Add<IKDriving>();
                                     // Set here because the tests work out what they expect from
                                     // these values, such as the resting radius and the speed of
                                     // the angle.
                                     hands.restPositionRadius = 0.12f;
                                     hands.depthMultiplier = 0.08f;
                                     hands.overPositionSpeed = 6.f;
                                     hands.angleAdjustSpeed = 120.f;
                                 }};
        test::PlayFrames(1);
    }

    // Needs a spawned driver, since the result is dereferenced at once. A reference kept from it
    // ends with that driver.
    IKDriving& Hands() const { return *seat.object().GetInChildren<IKDriving>(); }
    void Spawn() {
        seat.SpawnDriver(walker);
        test::PlayFrames(1);
    }
    void Turn(float degrees) { wheel.SetLocalRotation(AngleAxis(degrees, kBack)); }
    // This space turns with the wheel, so a hand that holds on keeps its coordinates while the
    // wheel moves.
    Vec3 RightHandOnRim() const { return wheel.InverseTransformPoint(Hands().rightHand->Position()); }
};

TEST_F(AtTheWheel, StraightAheadBothAnglesAreZeroAndTurnedTheyHaveOppositeSigns) {
    Spawn();
    test::PlayFrames(2);
    EXPECT_FLOAT_EQ(Hands().currentRightAngle, 0.f);
    EXPECT_FLOAT_EQ(Hands().currentLeftAngle, 0.f);

    Turn(40.f);
    test::PlayFrames(1);
    // One frame is enough: the angles follow the wheel directly and are not held to a rate.
    EXPECT_NEAR(Hands().currentRightAngle, 40.f, 0.01f);
    EXPECT_NEAR(Hands().currentLeftAngle, -40.f, 0.01f);
}

TEST_F(AtTheWheel, GrippingHandsSettleOnTheRimAtTheModelsGrip) {
    Spawn();
    test::Play(2.f);
    const Vec3 right = RightHandOnRim();
    EXPECT_NEAR(Length(Vec2(right.x, right.y)), kRim, 1e-3f);
    // With the wheel straight, a radius of 0.18 at 15 degrees puts the hand at about x 0.174 and y
    // 0.047.
    EXPECT_NEAR(std::atan2(right.y, right.x) * kRadToDeg, kGrip, 0.1f);
    EXPECT_NEAR(right.z, -0.05f, 1e-3f);
    const Vec3 left = wheel.InverseTransformPoint(Hands().leftHand->Position());
    EXPECT_TRUE(test::Near(left, {-right.x, right.y, right.z})) << "mirrored";
}

TEST_F(AtTheWheel, TheBlendsChangeNoFasterThanTheirRatesWhateverTheCurvesSay) {
    Spawn();
    test::PlayFrames(6);  // past the settling, which puts the hands back at the model's grip
    IKDriving& hands = Hands();
    hands.rightOverCurve = hands.leftOverCurve = Curve::Constant(1.f);
    hands.restAngleValue = Curve::Constant(1.f);
    hands.rightAngleCurve = Curve::Constant(90.f);
    test::Play(0.25f);
    // The curves ask for the full value at once, but a quarter of a second at a rate of 2 gives
    // 0.5. In the same way the angle gets to 120 * 0.25 = 30 degrees on its way to 90.
    EXPECT_NEAR(hands.rightOverLerp, 2.f * 0.25f, 0.02f);
    EXPECT_NEAR(hands.rightRestLerp, 0.6f * hands.depthAdjustSpeed * 0.25f, 0.02f);
    EXPECT_NEAR(hands.rightAngleOffset, hands.angleAdjustSpeed * 0.25f, 1.f);
    EXPECT_FLOAT_EQ(hands.rightRestState, hands.rightRestLerp);
}

TEST_F(AtTheWheel, AHandThatHasLetGoAndRestsIsPulledBackNearerTheHubAndOpens) {
    Spawn();
    IKDriving& hands = Hands();
    // The template brings no animator, so the opening of the hand has nowhere to go until this one
    // is set.
    hands.handAnimator = hands.object().Add<Animator>();
    hands.rightOverCurve = hands.leftOverCurve = Curve::Constant(1.f);
    hands.restAngleValue = Curve::Constant(1.f);
    hands.rightHandOverRotation = {0.f, 0.f, 40.f};
    // Long enough for both blends to arrive at 1, where they must stop.
    test::Play(3.f);
    EXPECT_FLOAT_EQ(hands.rightOverLerp, 1.f);
    EXPECT_FLOAT_EQ(hands.rightRestLerp, 1.f);
    const Vec3 right = RightHandOnRim();
    EXPECT_NEAR(Length(Vec2(right.x, right.y)), hands.restPositionRadius, 1e-3f);
    // Resting pulls the hand back from the rim's depth: -0.05 - 0.08 = -0.13.
    EXPECT_NEAR(right.z, -0.05f - hands.depthMultiplier, 1e-3f);
    EXPECT_LT(Angle(hands.rightHand->Rotation(), Euler(0.f, 0.f, 40.f)), 0.5f) << "fully turned to let-go";
    EXPECT_NEAR(hands.handAnimator->GetFloat("RightHandOpened"), 1.f, 1e-5f);

    // Resting but gripping again, the hand opens by the sine of its rest amount alone.
    hands.rightOverCurve = hands.leftOverCurve = Curve::Constant(0.f);
    test::Play(1.f);
    // The rest amount is still 1 and is taken as radians: sin(1) * 0.7 is about 0.589.
    EXPECT_NEAR(hands.handAnimator->GetFloat("RightHandOpened"), std::sin(1.f) * 0.7f, 1e-4f);
}

TEST_F(AtTheWheel, ANewModelTakesTheHandsToItsRimFromTheNextFrame) {
    // Stands exactly where the first wheel does, so the radius of 0.15 instead of 0.18 tells which
    // of them the hands are on.
    Transform& sporty = car.AddChild("Sporty", {0.f, 0.6f, 0.5f}).transform();
    wheels.steerings.push_back({.steerTransform = sporty, .steerSize = 0.15f, .DepthOffset = -0.05f});
    Spawn();
    test::Play(1.f);
    wheels.SetSteering(1);
    // The hands know the new wheel before a frame has passed. Their position is given time to
    // follow.
    EXPECT_EQ(Hands().steeringWheel->steerTransform.Get(), &sporty);
    test::Play(2.f);
    const Vec3 right = sporty.InverseTransformPoint(Hands().rightHand->Position());
    EXPECT_NEAR(Length(Vec2(right.x, right.y)), 0.15f, 1e-3f);
}

TEST_F(AtTheWheel, WithoutAWheelTheHandsKeepTheirPose) {
    wheels.steerings.clear();
    Spawn();
    const Vec3 before = Hands().rightHand->Position();
    test::Play(1.f);
    EXPECT_FALSE(Hands().steeringWheel);
    EXPECT_TRUE(test::Near(Hands().rightHand->Position(), before));
}

TEST_F(AtTheWheel, TheDriversEyesHideTheBodyUnlessTheHandsAreKeptEvenForANewDriver) {
    GameplaySettingsParameters::fp_hands = false;
    // The view is set while the seat is still empty, so the seat has to remember it and apply it
    // to the driver spawned next.
    seat.UpdateFirstPersonState(true);
    Spawn();
    // Inactive objects are searched too, so the body is found however it was hidden.
    const auto body = seat.object().GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
    EXPECT_FALSE(body->Enabled()) << "entering in the driver's eyes brings no change of view";

    GameplaySettingsParameters::fp_hands = true;
    Settings::GameSettings::OnApplySettings();
    EXPECT_TRUE(body->Enabled());
    seat.OnPhotoModeUpdate(true);
    EXPECT_TRUE(body->Enabled());
    seat.UpdateFirstPersonState(false);
    EXPECT_TRUE(body->Enabled());
}

TEST_F(AtTheWheel, LeavingBeforeTheDriverSettlesEndsEverythingThatWasHis) {
    Spawn();
    // Few enough frames that the driver is still settling when he is destroyed. The ten that
    // follow give a routine that outlived him time to raise a fault.
    test::PlayFrames(2);
    seat.DestroyDriver();
    test::PlayFrames(10);
    EXPECT_FALSE(seat.object().GetInChildren<IKDriving>(Inactive::Include));
    EXPECT_TRUE(Faults::Take().empty()) << "the settling routine died with its driver";

    walker.DriverTemplate = {};
    seat.SpawnDriver(walker);
    EXPECT_FALSE(seat.Driver()) << "no model, no driver";
}

}  // namespace
