/*
 * Puts a swimmer into a pool built from blocks and checks floating, posture, finding a ledge and
 * climbing out. The fixture lays out a floor, a thin trigger for the surface, a deep trigger
 * volume tagged as water and a quay on its own layer. Most tests teleport the actor in and
 * simulate until the swimming state takes over; others call FindLedge directly with a submergence
 * set by hand. Distances in the tests follow from the block sizes in the fixture.
 */
#include "characters/walker/CharacterSwimmingState.h"
#include "engine/animation/Animator.h"
#include "kits/character/CharacterVolume.h"
#include "kits/character/NormalMovement.h"
#include "support/PhysicsScene.h"

using namespace engine;
using namespace kits;
using test::Simulate;

namespace {

// Surface and climbable edges sit on different layers, so that the two masks of the swimming state
// cannot pick up each other's blocks.
constexpr int kWaterLayer = 4, kEdgeLayer = 5;

// Answers every button with false and every axis with zero. Only the stick can be set, whatever
// action name is asked for.
struct ScriptedInput : InputHandler {
    Vec2 movement{0.f};
    bool GetBool(std::string_view) override { return false; }
    float GetFloat(std::string_view) override { return 0.f; }
    Vec2 GetVector2(std::string_view) override { return movement; }
};

AnimationClipPtr Still() {
    return std::make_shared<AnimationClip>(AnimationClip{0.5f, false, {{"Bone", {}, {kZero}}}});
}

/// A pool 3 m deep with its surface at 0, and a quay along +z whose top stands 0.8 m above the water.
struct Pool : testing::Test {
    SceneObject& object = SceneObject::Create("Swimmer");
    Animator& animator = object.AddChild("Figure").Add<Animator>();
    CharacterActor& actor = object.Add<CharacterActor>();
    ScriptedInput& input = object.Add<ScriptedInput>();
    NormalMovement& walking = object.Add<NormalMovement>();
    CharacterSwimmingState& swimming = object.Add<CharacterSwimmingState>();
    CharacterStateController& states = object.Add<CharacterStateController>();
    MaterialController& materials = object.Add<MaterialController>();

    Pool() {
        object.transform().Find("Figure")->object().AddChild("Bone");
        using enum AnimatorController::Condition::Test;
        // The "Landing" trigger starts the climb. Its half-second clip runs out into "Exit", and
        // from there the animator returns to idle once "Swimming" is false.
        AnimatorController controller{
            {{"idle", {{Still()}}}, {"swim", {{Still()}}}, {"Landing", {{Still()}}}, {"Exit", {{Still()}}}},
            {{"", "Landing", {{"Landing", Trigger}}, 0.f},
             {"Landing", "Exit", {}, 0.f, 1.f},
             {"Exit", "idle", {{"Swimming", IsFalse}}, 0.f}}};
        animator.SetController(std::make_shared<AnimatorController>(std::move(controller)));
        swimming.waterLayerMask = MaskOf(kWaterLayer);
        swimming.edgeLayerMask = MaskOf(kEdgeLayer);
        swimming.submergenceOffset = 1.4f;
        swimming.ledgeDetectionDistance = 0.5f;

        // Blocks are given by centre and size. The floor is centred at -4 and 2 m high, so its top
        // is at -3.
        test::AddBlock({0.f, -4.f, 0.f}, {40.f, 2.f, 40.f});
        // The thin surface block has its top at -0.05 + 0.05 = 0. As a trigger it lets the swimmer
        // through.
        BoxCollider& surface = test::AddBlock({0.f, -0.05f, 0.f}, {40.f, 0.1f, 40.f});
        surface.SetTrigger(true);
        surface.object().SetLayer(kWaterLayer);
        // Fills the pool from -3 to 0. The tag on this volume marks the space as water, apart from
        // the surface block above.
        BoxCollider& volume = test::AddBlock({0.f, -1.5f, 0.f}, {40.f, 3.f, 40.f});
        volume.SetTrigger(true);
        volume.object().Add<CharacterVolume>().tagName = "Water";
        // The top is at -1.1 + 1.9 = 0.8 and the near face at z = 22 - 2 = 20. The ledge tests
        // measure from that face.
        test::AddBlock({0.f, -1.1f, 22.f}, {40.f, 3.8f, 4.f}).object().SetLayer(kEdgeLayer);
    }

    // Half a second is enough for the state controller to notice the water and change to swimming.
    void Dive(Vec3 at) {
        actor.Teleport(at, kIdentity);
        Simulate(0.5f);
    }
    bool Swimming() const { return states.CurrentState().Get() == &swimming; }
};

TEST_F(Pool, DeepUnderWithNoSurfaceAboveTheRayItCountsAsFullyUnderAndFloatsUp) {
    // The feet are 0.2 m above the floor. With the offset of 1.4 the point above them is at -1.4,
    // still beneath the surface.
    Dive({0.f, -2.8f, 0.f});
    EXPECT_TRUE(swimming.IsOnWaterTrigger);
    EXPECT_TRUE(Swimming());
    Simulate(4.f);
    EXPECT_GT(actor.Position().y, -1.2f) << "buoyant";
    EXPECT_LT(actor.Position().y, -0.3f) << "but not out of the water";
    EXPECT_NEAR(actor.BodySize().y, CharacterSwimmingState::kSwimmingHeight, 0.05f);
}

TEST_F(Pool, TheWaterNotTheClipsCarriesTheSwimmerAndItMayLieInTheWater) {
    actor.Teleport({0.f, -2.8f, 0.f}, kIdentity);
    // One fixed step only, so that swimming has not begun. Root motion is switched on first, and
    // entering the state has to switch it off.
    test::PlayFrames(1, Time::kFixedStep);
    ASSERT_FALSE(Swimming());
    actor.SetUseRootMotion(true);
    Simulate(0.5f);
    ASSERT_TRUE(Swimming());
    EXPECT_FALSE(actor.UseRootMotion());

    // A roll of 30 degrees must survive the simulation, which an actor held upright would lose.
    object.transform().SetRotation(Euler(0.f, 0.f, 30.f));
    Simulate(0.2f);
    EXPECT_NEAR(Angle(actor.Up(), kUp), 30.f, 1.f);
}

TEST_F(Pool, OnlyARigidBodyItIsToldToClimbIsALedge) {
    // A pontoon on the far side, as high as the quay.
    SceneObject& pontoon = test::AddBlock({0.f, -1.1f, -22.f}, {40.f, 3.8f, 4.f}).object();
    pontoon.SetLayer(kEdgeLayer);
    pontoon.Add<Rigidbody>(Rigidbody::Settings{.useGravity = false, .kinematic = true});
    // The pontoon's face is at z = -20, so the actor is 0.3 m from it, within the 0.5 m of reach,
    // and the half turn makes him face it.
    actor.Teleport({0.f, -0.6f, -19.7f}, Euler(0.f, 180.f, 0.f));
    // Set by hand because nothing is simulated here. It has to stay below 0.9, or FindLedge would
    // refuse for that reason instead.
    swimming.submergence = 0.5f;
    EXPECT_FALSE(swimming.FindLedge(actor));
    swimming.detectRigidbodies = true;
    const auto ledge = swimming.FindLedge(actor);
    ASSERT_TRUE(ledge);
    EXPECT_NEAR(ledge->point.y, 0.8f, 1e-3f);
}

TEST_F(Pool, NoLedgeIsTakenWhileMoreThanNineTenthsUnder) {
    // At z = 19.7 the quay is 0.3 m away and within reach, so the depth alone is what rules out
    // the ledge.
    Dive({0.f, -2.8f, 19.7f});
    ASSERT_TRUE(Swimming());
    EXPECT_GE(swimming.submergence, 0.9f);
    EXPECT_FALSE(swimming.FindLedge(actor));
    EXPECT_EQ(swimming.swimmingState, CharacterSwimmingState::SwimmingState::Swimming);
}

TEST_F(Pool, SwimsToTheQuayAndClimbsOutOntoIt) {
    // The quay's face is 6 m ahead, and the swimmer has six seconds to reach it and start
    // climbing.
    Dive({0.f, -1.f, 14.f});
    ASSERT_TRUE(Swimming());
    input.movement = {0.f, 1.f};
    ASSERT_TRUE(
        test::PlayUntil([&] { return swimming.swimmingState == CharacterSwimmingState::SwimmingState::Landing; }, 6.f));
    // The stick is released so that he does not walk on across the quay after the climb.
    input.movement = {0.f, 0.f};
    ASSERT_TRUE(test::PlayUntil([&] { return !Swimming(); }, 4.f));
    Simulate(0.5f);
    EXPECT_NEAR(actor.Position().y, 0.8f, 0.05f) << "standing on the quay";
    EXPECT_TRUE(actor.IsStable());
    EXPECT_TRUE(actor.constrainRotation) << "upright again on its feet";
    // Swimming changes the body's height, so leaving it has to give the default size back.
    EXPECT_TRUE(test::Near(Vec3(actor.BodySize(), 0.f), Vec3(actor.DefaultBodySize(), 0.f)));
}

}  // namespace
