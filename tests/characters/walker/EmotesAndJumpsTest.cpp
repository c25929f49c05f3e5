/*
 * Drives a walker on a flat floor through emotes and jumps, with scripted controls in place of a
 * player. The fixture builds the actor, its movement states and a small animator graph, then lets
 * the walker settle. A request goes in through a key, PlayEmote or a held action, some simulated
 * time passes, and the tests read the current state, the animator state and the jump state.
 */
#include "characters/walker/CharacterEmoteState.h"
#include "characters/walker/CharacterMovementsExtra.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputEvents.h"
#include "kits/character/NormalMovement.h"
#include "support/PhysicsScene.h"
#include "support/ScriptedInput.h"

using namespace engine;
using namespace kits;
using test::ScriptedInput;
using test::Simulate;

namespace {

// A clip with a single key that holds "Bone" at zero, so only its length matters to the tests.
AnimationClipPtr Still(float length) {
    return std::make_shared<AnimationClip>(AnimationClip{length, false, {{"Bone", {}, {kZero}}}});
}

/// A walker on a floor with two emotes, each of which ends in "Exit" after a second.
struct OnFoot : testing::Test {
    // Members are initialised in the order they are declared, so this is also the order in which
    // the components join the walker.
    SceneObject& object = SceneObject::Create("Walker");
    Animator& animator = object.AddChild("Figure").Add<Animator>();  // first, for the actor to find
    CharacterActor& actor = object.Add<CharacterActor>();
    ScriptedInput& input = object.Add<ScriptedInput>();
    NormalMovement& walking = object.Add<NormalMovement>();
    CharacterEmoteState& emotes = object.Add<CharacterEmoteState>();
    CharacterStateController& states = object.Add<CharacterStateController>();
    CharacterMovementsExtra& extra = object.Add<CharacterMovementsExtra>();

    OnFoot() {
        // The clips address a child called "Bone", so it is put beneath the animator before the
        // controller is set.
        object.transform().Find("Figure")->object().AddChild("Bone");
        using enum AnimatorController::Condition::Test;
        // A wave runs into "Exit" at the end of its clip. The other two transitions lead back to
        // idle once "Emoting" is false, from "wave" when it is cut short and from "Exit" when it
        // ended by itself.
        AnimatorController controller{{{"idle", {{Still(1.f)}}}, {"wave", {{Still(1.f)}}}, {"Exit", {{Still(1.f)}}}},
                                      {{"wave", "Exit", {}, 0.f, 1.f},
                                       {"wave", "idle", {{"Emoting", IsFalse}}, 0.f},
                                       {"Exit", "idle", {{"Emoting", IsFalse}}, 0.f}}};
        animator.SetController(std::make_shared<AnimatorController>(std::move(controller)));
        // Both emotes play the same animator state, so only CurrentEmote tells which one was asked
        // for.
        emotes.emotesHash = {"wave", "wave"};
        test::AddFloor();
        Simulate(0.3f);
    }

    bool Emoting() const { return states.CurrentState().Get() == &emotes; }
};

TEST_F(OnFoot, TheNumberKeysPlayAnEmoteThatEndsByItselfOrByMoving) {
    // The keys count from 1 and the list from 0, so the 2 key starts emote 1.
    InputEvents::PressKey(Key::Digit2);
    Simulate(0.1f);
    EXPECT_TRUE(Emoting());
    EXPECT_EQ(emotes.CurrentEmote, 1);
    EXPECT_EQ(animator.CurrentState(), "wave");
    EXPECT_TRUE(test::PlayUntil([&] { return !Emoting(); }, 2.f)) << "ended in Exit";
    // -1 means that no emote is playing.
    EXPECT_EQ(emotes.CurrentEmote, -1);

    extra.PlayEmote(0);
    Simulate(0.1f);
    ASSERT_TRUE(Emoting());
    input.movement = {0.f, 1.f};
    Simulate(0.1f);
    EXPECT_FALSE(Emoting()) << "a push of the stick ends it at once";
    // The state ends first. The animator gets a little longer to follow "Emoting" back to idle.
    Simulate(0.2f);
    EXPECT_EQ(animator.CurrentState(), "idle");
}

TEST_F(OnFoot, AnEmoteIsRefusedWhileRunningFallingOrOutOfRange) {
    // The list has two entries, so 5 is past its end.
    extra.PlayEmote(5);
    Simulate(0.05f);
    EXPECT_FALSE(Emoting());

    input.movement = {0.f, 1.f};
    input.held = "Run";
    // A second of running brings the walker above the speed limit for emotes before one is asked
    // for.
    Simulate(1.f);
    extra.PlayEmote(0);
    Simulate(0.05f);
    EXPECT_FALSE(Emoting()) << "faster than 5 m/s";

    input.movement = {0.f, 0.f};
    input.held.clear();
    // High enough for the walker to be still in the air after 0.3 s, which the assertion confirms
    // before the emote is tried.
    actor.Teleport({0.f, 5.f, 0.f}, kIdentity);
    Simulate(0.3f);
    ASSERT_TRUE(actor.IsFalling());
    extra.PlayEmote(0);
    Simulate(0.05f);
    EXPECT_FALSE(Emoting());
}

TEST_F(OnFoot, AfterAJumpTheNextWaitsUntilTheWalkerHasStoodForAMoment) {
    input.held = "Jump";
    Simulate(0.05f);
    EXPECT_GT(actor.verticalVelocity, 0.f);
    EXPECT_EQ(extra.jumpState, CharacterMovementsExtra::JumpState::Jumping);
    // The wait is kept by switching off canJump on the normal movement, so a held jump button has
    // no effect until it is switched on again.
    EXPECT_FALSE(walking.canJump);
    input.held.clear();
    ASSERT_TRUE(test::PlayUntil([&] { return actor.IsStable(); }, 3.f));
    EXPECT_EQ(extra.jumpState, CharacterMovementsExtra::JumpState::Landing);

    input.held = "Jump";  // pressed the moment it lands
    Simulate(0.1f);
    EXPECT_TRUE(actor.IsStable()) << "refused";
    input.held.clear();
    // At 0.1 s after landing the jump was still refused. With these 0.2 s the walker has stood for
    // about 0.3 s, and jumping is allowed again.
    Simulate(0.2f);
    EXPECT_TRUE(walking.canJump);
    EXPECT_EQ(extra.jumpState, CharacterMovementsExtra::JumpState::OnGround);
}

}  // namespace
