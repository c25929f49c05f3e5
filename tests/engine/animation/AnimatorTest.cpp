/*
 * Runs an Animator over a tiny skeleton whose one animated bone slides along x, so that a pose, a
 * blend or a fade can be read as a single number. Tests hand a controller to the fixture, move
 * time on, and compare the bone's x with sums done by hand. Advance steps the animator by an exact
 * time, while Play and PlayFrames run whole frames of the scene, which is why checks after those
 * allow more slack.
 */
#include "engine/animation/Animator.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/PhysicsScene.h"

using namespace engine;
using enum AnimatorController::Condition::Test;

namespace {

// With equal ends the clip holds one constant position, which makes the share of each clip in a
// mix easy to read off.
AnimationClipPtr Slide(float from, float to, float length = 1.f, bool loop = true) {
    return std::make_shared<AnimationClip>(AnimationClip{length, loop, {{"Bone", {}, {kRight * from, kRight * to}}}});
}

struct Animating : testing::Test {
    SceneObject& figure = SceneObject::Create("Figure");
    // The rest position of -1 is one that no clip here gives, apart from the one at -10 and the
    // slides from 0 up: reading -1 means that the bone was not posed.
    Transform& bone = figure.AddChild("Hips").AddChild("Bone", kRight * -1.f).transform();
    Animator& animator = figure.Add<Animator>();

    void Use(AnimatorController controller) {
        animator.SetController(std::make_shared<AnimatorController>(std::move(controller)));
    }
    float X() const { return bone.LocalPosition().x; }
};

// After 1.25 s the one-second loop is a quarter into its second lap, at 2.5. The one-shot starts
// at its middle, at 5 without a frame played, and stays at 10 long after its end.
TEST_F(Animating, ALoopWrapsAndAOneShotHoldsItsEnd) {
    Use({{{"loop", {{Slide(0.f, 10.f)}}}, {"once", {{Slide(0.f, 10.f, 1.f, false)}}}}});
    test::Play(1.25f);
    EXPECT_NEAR(X(), 2.5f, 0.2f);

    animator.Play("once", 0.5f);
    EXPECT_FLOAT_EQ(X(), 5.f);
    test::Play(2.f);
    EXPECT_FLOAT_EQ(X(), 10.f);

    // An unknown name leaves the current state running and costs a log line.
    animator.Play("missing");
    EXPECT_EQ(animator.CurrentState(), "once");
    EXPECT_TRUE(test::Logged("no state \"missing\""));

    animator.SetController(nullptr);
    EXPECT_FLOAT_EQ(X(), -1.f) << "back at rest";
}

// The clips sit at speeds 0, 2 and 6. Speed 4 is half way between the last two: x is (10 + 30) / 2
// = 20, and the pace is the middle of one and two laps a second, 1.5. Speeds of -1 and 9 are held
// to the nearest end.
TEST_F(Animating, ABlendMixesItsTwoNearestClipsAndTheirPace) {
    Use({{{"move", {{Slide(0.f, 0.f), 0.f}, {Slide(10.f, 10.f), 2.f}, {Slide(30.f, 30.f, 0.5f), 6.f}}, "Speed"}}});
    for (const auto [speed, x, cycles] :
         {std::tuple(-1.f, 0.f, 1.f), {1.f, 5.f, 1.f}, {4.f, 20.f, 1.5f}, {9.f, 30.f, 2.f}}) {
        animator.SetFloat("Speed", speed);
        // Starting the state again sets its time to zero, so the laps counted below belong to this
        // speed alone.
        animator.Play("move");
        animator.Advance(1.f);
        EXPECT_NEAR(X(), x, 1e-4f) << speed;
        EXPECT_NEAR(animator.NormalizedTime(), cycles, 1e-4f) << speed;
    }
}

TEST_F(Animating, RootMotionIsGatheredAcrossLoopsInWorldAxesAndKeptOffTheBone) {
    Use({{{"walk", {{Slide(0.f, 10.f)}}}}});
    animator.rootBone = "Bone";
    figure.transform().SetEulerAngles({0.f, 90.f, 0.f});
    animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), 5.f);
    EXPECT_EQ(animator.TakeRootMotion().seconds, 0.f) << "only while it is asked for";

    animator.applyRootMotion = true;
    // The steps run from lap 0.5 to 1.75, across the seam where the clip jumps from 10 back to 0.
    // The difference of the end positions would be just 7.5 - 5 = 2.5; the true travel is 1.25
    // laps of 10, or 12.5.
    for (int step = 0; step < 5; ++step) animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(X(), -1.f) << "kept at rest";
    const Animator::RootMotion motion = animator.TakeRootMotion();
    EXPECT_FLOAT_EQ(motion.seconds, 1.25f);
    EXPECT_TRUE(test::Near(motion.travel, kBack * 12.5f, 1e-3f)) << "a quarter and a whole lap, turned with the figure";
    // Taking the motion empties it, so the same travel cannot be applied twice.
    EXPECT_EQ(animator.TakeRootMotion().seconds, 0.f);
}

TEST_F(Animating, TransitionsWaitForTheirConditionsAndExitTime) {
    Use({{{"idle", {{Slide(0.f, 0.f)}}}, {"wave", {{Slide(10.f, 10.f)}}}},
         {{"", "wave", {{"Wave", Trigger}, {"Mood", Greater, 0.5f}}, 0.f}, {"wave", "idle", {}, 0.f, 1.f}}});
    // The trigger is set while Mood still fails its test. It has to stay pending until both
    // conditions hold, not be spent on the failed attempt.
    animator.SetTrigger("Wave");
    test::Play(0.1f);
    EXPECT_EQ(animator.CurrentState(), "idle");

    animator.SetFloat("Mood", 1.f);
    test::Play(0.9f);
    EXPECT_EQ(animator.CurrentState(), "wave");
    // This takes "wave" past its exit time of one lap. Mood is still above 0.5, so the spent
    // trigger is all that keeps the figure from waving again.
    test::Play(0.3f);
    EXPECT_EQ(animator.CurrentState(), "idle") << "the trigger was used up";
}

TEST_F(Animating, AFadeThatIsInterruptedDoesNotJump) {
    Use({{{"a", {{Slide(0.f, 0.f)}}}, {"b", {{Slide(10.f, 10.f)}}}, {"c", {{Slide(-10.f, -10.f)}}}}});
    animator.CrossFade("b", 1.f);
    animator.Advance(0.5f);
    EXPECT_NEAR(X(), 5.f, 1e-4f);

    // The new fade starts from the mixed pose at 5. Starting from either clip alone would make the
    // bone jump to 0 or 10 within a millisecond.
    animator.CrossFade("c", 0.2f);
    animator.Advance(0.001f);
    EXPECT_NEAR(X(), 5.f, 0.1f);
    animator.Advance(0.6f);
    EXPECT_FLOAT_EQ(X(), -10.f);
    EXPECT_FALSE(animator.InTransition());
}

TEST_F(Animating, OnlyTheRealClockRunsThroughAPause) {
    Use({{{"loop", {{Slide(0.f, 10.f)}}}}});
    // With the time scale at zero the animator's usual clock stands still, so the 5 read below
    // comes from the second half second alone.
    Time::SetScale(0.f);
    test::Play(0.5f);
    EXPECT_EQ(animator.NormalizedTime(), 0.f);

    animator.clock = Animator::Clock::Real;
    test::Play(0.5f);
    EXPECT_NEAR(X(), 5.f, 0.2f);
}

TEST_F(Animating, OutOfSightItKeepsTimeWithoutPosing) {
    Use({{{"loop", {{Slide(0.f, 10.f)}}}}});
    const MeshPtr mesh = test::GridMesh(1.f, 1);
    mesh->Changed();
    animator.cullWith = figure.Add<MeshRenderer>(mesh, Material::Lit());
    Transform& camera = SceneObject::Create("Camera").Add<Camera>().transform();
    // The camera stands in front of the figure and looks further ahead, which puts the mesh behind
    // it.
    camera.SetPosition(kForward * 10.f);
    test::Play(0.5f);
    EXPECT_FLOAT_EQ(X(), -1.f);

    camera.LookAt(kZero);
    test::PlayFrames(1);
    // One visible frame is enough to land near 5, the place for the half second spent unseen; had
    // time stopped as well, the bone would be near 0.
    EXPECT_NEAR(X(), 5.f, 0.3f);
}

TEST_F(Animating, ALayerOverridesOnlyTheBonesOfItsMaskByItsWeight) {
    Transform& other = figure.AddChild("Other", kRight * -1.f).transform();
    const auto slideBoth = [](float x) {
        return std::make_shared<AnimationClip>(
            AnimationClip{1.f, true, {{"Bone", {}, {kRight * x}}, {"Other", {}, {kRight * x}}}});
    };
    AnimatorController controller{{{"base", {{slideBoth(0.f)}}}}};
    // The base layer has index 0, so "Hand" is layer 1. Its mask holds "Bone" alone, though its
    // clips move both bones.
    controller.layers = {
        {"Hand", {{"closed", {{slideBoth(0.f), 0.f}, {slideBoth(10.f), 1.f}}, "Opened"}}, {}, {"Bone"}}};
    Use(std::move(controller));
    animator.SetFloat("Opened", 1.f);
    animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(X(), 10.f);
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 0.f) << "outside the mask";

    animator.SetLayerWeight(1, 0.25f);
    animator.SetFloat("Opened", 0.5f);
    animator.Advance(0.1f);
    // Half open gives 5 on this layer, and a weight of 0.25 over a base of 0 leaves 1.25.
    EXPECT_FLOAT_EQ(X(), 1.25f);
    EXPECT_EQ(animator.CurrentState(1), "closed");
    EXPECT_EQ(animator.CurrentState(2), "") << "no such layer";
    EXPECT_EQ(animator.LayerCount(), 2);
}

// A quarter of the one-second state being left would be over after 0.25 s, and x would already be
// 10 at the first check.
TEST_F(Animating, ANormalisedFadeLastsItsShareOfTheStateFadedTo) {
    Use({{{"a", {{Slide(0.f, 0.f)}}}, {"b", {{Slide(10.f, 10.f, 4.f)}}}}});
    animator.CrossFadeNormalized("b", 0.25f);  // a second of a four-second state
    animator.Advance(0.5f);
    EXPECT_NEAR(X(), 5.f, 1e-4f);
    animator.Advance(0.6f);
    EXPECT_FALSE(animator.InTransition());
    EXPECT_EQ(animator.CurrentState(), "b");
}

TEST_F(Animating, HumanBonesAreFoundByTheirMappedNamesAndTheIkPassFollowsThePose) {
    Use({{{"loop", {{Slide(0.f, 10.f)}}}}});
    auto map = std::make_shared<HumanoidMap>();
    (*map)[std::size_t(HumanBone::Hips)] = "Hips";
    (*map)[std::size_t(HumanBone::Head)] = "Head";  // this skeleton has none
    animator.SetHumanoid(map);
    // Hips is the parent of the animated bone. A name that the skeleton lacks and a bone with no
    // name both give an empty result.
    EXPECT_EQ(animator.GetBoneTransform(HumanBone::Hips).Get(), &bone.Parent()->object().transform());
    EXPECT_FALSE(animator.GetBoneTransform(HumanBone::Head));
    EXPECT_FALSE(animator.GetBoneTransform(HumanBone::Neck)) << "unmapped";

    // Starts at infinity so that the check below fails if the handler is not called at all.
    float seen = kInfinity;
    animator.OnAnimatorIK.Connect(Owner(&animator), [&](int layer) {
        EXPECT_EQ(layer, 0);
        seen = X();
        bone.SetLocalPosition(kUp);  // a turn made here stands for the frame
    });
    test::PlayFrames(1);
    EXPECT_NEAR(seen, 10.f * test::kFrame, 1e-3f) << "after the animation of the frame";
    EXPECT_TRUE(test::Near(bone.LocalPosition(), kUp));
}

}  // namespace
