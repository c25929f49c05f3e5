/*
 * Drives a walking character through a physics scene and checks where it ends up. Each fixture
 * builds one object whose scripted input steers the movement; a test lays floors or blocks, sets
 * the input, runs the clock and reads the actor back. Stepping adds an animated figure, so that
 * root motion can take the place of the movement's own velocities.
 */
#include "kits/character/NormalMovement.h"

#include "engine/animation/Animator.h"

#include "support/PhysicsScene.h"
#include "support/ScriptedInput.h"

using namespace engine;
using namespace kits;
using test::ScriptedInput;
using test::Simulate;

namespace {

struct Walking : testing::Test {
    SceneObject& object = SceneObject::Create("Walker");
    CharacterActor& actor = object.Add<CharacterActor>();
    ScriptedInput& input = object.Add<ScriptedInput>();
    NormalMovement& movement = object.Add<NormalMovement>();
    CharacterStateController& states = object.Add<CharacterStateController>();
};

/// A figure whose walk steps 1.5 m forward a second.
struct Stepping : testing::Test {
    // Static because it runs in a member initialiser. Members are built in the order they are
    // declared, so the figure and its Hips bone exist before the actor and the states are added.
    static Animator& AddFigure(SceneObject& walker) {
        Animator& figure = walker.AddChild("Figure").Add<Animator>();
        figure.object().AddChild("Hips");
        figure.rootBone = "Hips";
        const auto walk =
            std::make_shared<AnimationClip>(AnimationClip{1.f, true, {{"Hips", {}, {kZero, kForward * 1.5f}}}});
        figure.SetController(std::make_shared<AnimatorController>(AnimatorController{{{"walk", {{walk}}}}, {}}));
        return figure;
    }
    SceneObject& object = SceneObject::Create("Stepper");
    Animator& animator = AddFigure(object);
    CharacterActor& actor = object.Add<CharacterActor>();
    ScriptedInput& input = object.Add<ScriptedInput>();
    NormalMovement& movement = object.Add<NormalMovement>();
    CharacterStateController& states = object.Add<CharacterStateController>();
};

TEST_F(Stepping, RootMotionCarriesItAsFarAsItsClipStepsAndTheConstraintKeepsItUpright) {
    test::AddFloor();
    Simulate(0.2f);
    EXPECT_TRUE(test::Near(actor.Position(), kZero, 0.01f)) << "walking is moved by its own velocities";
    actor.SetUseRootMotion(true);
    Simulate(2.f);
    // Two rounds of the one-second clip at 1.5 m each make 3 m.
    EXPECT_NEAR(actor.Position().z, 3.f, 0.1f);
    EXPECT_NEAR(animator.transform().Find("Hips")->LocalPosition().z, 0.f, 1e-4f) << "the hips stay over the feet";

    actor.SetUseRootMotion(false);
    // The 20 degree roll is set anew in both passes: left free it stays, constrained it is gone
    // within 0.1 s. The yaw of 90 degrees, which faces kRight, is expected either way.
    for (const bool constrained : {false, true}) {
        actor.constrainRotation = constrained;
        actor.SetYaw(90.f);
        object.transform().SetRotation(Euler(0.f, 0.f, 20.f));
        Simulate(0.1f);
        EXPECT_NEAR(Angle(actor.Up(), kUp), constrained ? 0.f : 20.f, 0.5f) << constrained;
        EXPECT_NEAR(Angle(Flat(actor.Forward()), kRight), 0.f, 0.5f) << "and turns all the same";
    }
}

TEST_F(Walking, GoesWhereTheCameraLooksAndFacesThatWay) {
    test::AddFloor();
    states.movementReferenceMode = CharacterStateController::MovementReferenceMode::External;
    states.externalReference = SceneObject::Create("Camera").transform();
    // The yaw of 90 degrees looks along kRight. The 70 degree pitch must be left out of the
    // walking direction, or the distance and the facing below would fall short.
    states.externalReference->SetEulerAngles({70.f, 90.f, 0.f});

    input.movement = {0.f, 1.f};
    Simulate(2.f);
    EXPECT_TRUE(test::Near(actor.Position(), kRight * 2.f * movement.settings.walkSpeed, 0.25f));
    EXPECT_TRUE(test::Near(actor.Forward(), kRight, 0.02f));

    input.held = "Run";
    Simulate(1.f);
    EXPECT_NEAR(Length(actor.Velocity()), movement.settings.runSpeed, 0.01f);
}

TEST_F(Walking, ClimbsAKerbAndSlidesAlongAWall) {
    test::AddFloor();
    // Blocks are placed by their centres: this one's top lies at 0.4 / 2 = 0.2 m. The next one's
    // near face is at z = 5.5 - 0.5 = 5, so the actor's centre stops about 0.32 m short of it
    // while x goes on growing.
    test::AddBlock({0.f, 0.f, 12.f}, {40.f, 0.4f, 20.f});
    test::AddBlock({0.f, 2.f, 5.5f}, {40.f, 4.f, 1.f});
    input.movement = {1.f, 1.f};
    Simulate(6.f);
    EXPECT_NEAR(actor.Position().y, 0.2f, 0.01f);
    EXPECT_NEAR(actor.Position().z, 4.68f, 0.06f);
    EXPECT_GT(actor.Position().x, 7.f);
}

TEST_F(Walking, StaysOnAHillWhenRunningDownIt) {
    test::AddFloor(0.4f);
    Simulate(0.2f);
    input.movement = {0.f, -1.f};
    input.held = "Run";
    EXPECT_FALSE(test::PlayUntil([&] { return !actor.IsStable(); }, 3.f));
    EXPECT_NEAR(actor.Position().y, actor.Position().z * 0.4f, 0.08f);
}

TEST_F(Walking, CannotClimbASlopeThatIsTooSteep) {
    test::AddFloor();
    // Rises 2 m for each metre forward and meets the flat floor at z = 3 + 0.45 / 2 = 3.225.
    test::AddFloor(2.f).transform().SetPosition({0.f, -0.45f, 3.f});
    input.movement = {0.f, 1.f};
    EXPECT_FALSE(test::PlayUntil([&] { return actor.Position().y > 0.5f; }, 4.f));
}

TEST_F(Walking, JumpsOnceForEachPress) {
    test::AddFloor();
    Simulate(0.2f);
    int landings = 0;
    // Connected after the actor has settled, so its first contact with the floor is not counted.
    actor.OnStableStateEnter.Connect(object, [&] { ++landings; });

    // Held through all 150 frames, so a second landing would mean that holding the key jumps
    // again.
    input.held = "Jump";
    float highest = 0.f;
    for (int frame = 0; frame < 150; ++frame) {
        test::PlayFrames(1);
        highest = std::max(highest, actor.Position().y);
    }
    EXPECT_NEAR(highest, movement.settings.jumpHeight, 0.08f);
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(actor.Position().y, 0.f, 0.01f);
}

TEST_F(Walking, LandsFromAGreatHeightAndDoesNotShoveWhatItWalksInto) {
    test::AddFloor();
    Rigidbody& crate = test::AddCrate({0.f, 0.5f, 2.f}, {.mass = 40.f});
    actor.Teleport(kUp * 80.f, kIdentity);
    Simulate(4.f);
    EXPECT_TRUE(test::Near(actor.Position(), kZero, 0.01f));

    input.movement = {0.f, 1.f};
    Simulate(3.f);
    EXPECT_NEAR(crate.Position().z, 2.f, 0.02f);
}

}  // namespace
