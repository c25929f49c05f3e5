/*
 * Poses a straight two-bone arm with each kind of rig constraint and checks where its joints end
 * up. The fixture builds the arm, a target and a Rig; a test adds one constraint, fills in its
 * fields, moves the target and plays a frame for the rig to solve. No animation resets the bones
 * here, so a test that needs the starting pose again puts it back itself.
 */
#include "engine/animation/Rig.h"

#include "support/Play.h"

using namespace engine;

namespace {

/// An arm hanging from the origin: two bones of one metre, pointing down.
struct Chain : testing::Test {
    SceneObject& figure = SceneObject::Create("Figure");
    Transform& root = figure.AddChild("Root").transform();
    // Each joint hangs one metre under its parent: mid starts at y = -1, tip at y = -2, and the
    // full reach is 2 metres.
    Transform& mid = root.object().AddChild("Mid", kDown).transform();
    Transform& tip = mid.object().AddChild("Tip", kDown).transform();
    Transform& target = SceneObject::Create("Target").transform();
    Rig& rig = figure.Add<Rig>();

    template <class Constraint>
    Constraint& Add() {
        // The constraint goes on a child of the rig's figure, and Rebuild makes the rig take it
        // in. Its fields are still empty then, so they have to be set before the next frame is
        // played.
        auto& constraint = figure.AddChild("Constraint").Add<Constraint>();
        rig.Rebuild();
        return constraint;
    }
};

TEST_F(Chain, TwoBoneIkReachesTheTargetAndBendsTowardsTheHint) {
    auto& ik = Add<TwoBoneIKConstraint>();
    ik.root = root, ik.mid = mid, ik.tip = tip, ik.target = target;
    ik.hint = SceneObject::Create("Hint").transform();
    ik.hint->SetPosition({0.f, -1.f, 2.f});
    // The distance from the root is the root of 1.2² + 0.5², or 1.3 metres. That is less than the
    // reach of 2, so the elbow has to bend and the hint decides to which side.
    target.SetPose({0.f, -1.2f, 0.5f}, Euler(0, 90, 0));
    test::PlayFrames(1);
    EXPECT_TRUE(test::Near(tip.Position(), target.Position()));
    EXPECT_GT(mid.Position().z, 0.5f) << "the elbow on the hint's side";
    EXPECT_NEAR(Distance(root.Position(), mid.Position()), 1.f, 1e-4f) << "bones keep their length";
    EXPECT_LT(Angle(tip.Rotation(), target.Rotation()), 0.1f);

    ik.hint->SetPosition({0.f, -1.f, -2.f});
    test::PlayFrames(1);
    EXPECT_TRUE(test::Near(tip.Position(), target.Position()));
    EXPECT_LT(mid.Position().z, 0.f);

    target.SetPosition({0.f, -5.f, 0.f});  // out of reach: the arm stretches towards it
    test::PlayFrames(1);
    EXPECT_TRUE(test::Near(tip.Position(), {0.f, -2.f, 0.f}, 2e-2f));
}

TEST_F(Chain, WeightsBlendFromTheAnimatedPose) {
    auto& ik = Add<TwoBoneIKConstraint>();
    ik.root = root, ik.mid = mid, ik.tip = tip, ik.target = target;
    ik.targetRotationWeight = 0.f;
    // Exactly at full reach, so the arm ends up straight and the angle from the root to the tip
    // measures the weight's effect.
    target.SetPosition({0.f, 0.f, 2.f});  // straight ahead: the arm swings up by 90 degrees
    const auto swing = [&](float rigWeight, float constraintWeight) {
        // Both bones go back to the hanging pose first; otherwise each measurement would blend
        // from the result of the one before.
        root.SetLocalRotation(kIdentity), mid.SetLocalRotation(kIdentity);
        rig.weight = rigWeight, ik.weight = constraintWeight;
        test::PlayFrames(1);
        return Angle(kDown, tip.Position() - root.Position());
    };
    EXPECT_NEAR(swing(0.f, 1.f), 0.f, 0.01f);
    EXPECT_NEAR(swing(1.f, 0.f), 0.f, 0.01f);
    EXPECT_NEAR(swing(1.f, 1.f), 90.f, 1.f);
    const float half = swing(0.5f, 1.f);
    EXPECT_NEAR(swing(1.f, 0.5f), half, 0.01f) << "the two weights multiply";
    // The limits are wide on purpose: half the weight has to land clearly between the two poses,
    // not at exactly 45 degrees.
    EXPECT_GT(half, 20.f);
    EXPECT_LT(half, 70.f);
}

// The middle is (3 × 2 + 1 × -2) / 4 = 1 along x, so the arm swings to +x. With equal weights the
// middle would fall on the root itself and give no direction.
TEST_F(Chain, MultiAimPointsTheAxisAtTheWeightedMiddleOfItsSources) {
    auto& aim = Add<MultiAimConstraint>();
    aim.constrained = root;
    aim.aimAxis = kDown;
    Transform& other = SceneObject::Create("Other").transform();
    other.SetPosition({-2.f, 0.f, 0.f});
    target.SetPosition({2.f, 0.f, 0.f});
    aim.sources = {{target, 3.f}, {other, 1.f}};  // the middle is at (1, 0, 0)
    test::PlayFrames(1);
    EXPECT_TRUE(test::Near(tip.Position(), {2.f, 0.f, 0.f}));

    // Weights that add up to zero must leave the bone as it is. It is turned back by hand first,
    // since the aim from before would otherwise still show.
    aim.sources = {{target, 0.f}};
    root.SetLocalRotation(kIdentity);
    test::PlayFrames(1);
    EXPECT_TRUE(test::Near(tip.Position(), {0.f, -2.f, 0.f})) << "no weight, no say";
}

TEST_F(Chain, MultiParentKeepsTheOffsetItWasBoundWithAndSharesByWeight) {
    // Placed before the first frame, because the offset is taken from where the two stand when
    // they are bound: the root is 1 metre to the left of the target.
    target.SetPosition({1.f, 0.f, 0.f});
    auto& follow = Add<MultiParentConstraint>();
    follow.constrained = root;
    follow.sources = {{target, 1.f}};
    test::PlayFrames(1);
    EXPECT_TRUE(test::Near(root.Position(), kZero)) << "bound where it stood";

    // The quarter turn takes the offset from (-1, 0, 0) to (0, 0, 1), which added to the target's
    // (1, 0, 1) gives (1, 0, 2).
    target.SetPose({1.f, 0.f, 1.f}, Euler(0, 90, 0));
    test::PlayFrames(1);
    EXPECT_TRUE(test::Near(root.Position(), {1.f, 0.f, 2.f})) << "swung about the source like a child";
    EXPECT_TRUE(test::Near(tip.Position(), {1.f, -2.f, 2.f}));
    EXPECT_NEAR(Angle(root.Rotation(), Euler(0, 90, 0)), 0.f, 0.1f);

    Transform& still = SceneObject::Create("Still").transform();
    // Target and root return to their first places before Rebind, so that the new offsets are
    // taken from a known pose.
    target.SetPose({1.f, 0.f, 0.f}, kIdentity);
    root.SetLocalPose(kZero, kIdentity);
    follow.sources.push_back({still, 1.f});
    follow.Rebind();
    test::PlayFrames(1);
    target.SetPosition({1.f, 0.f, 1.f});  // one metre on from where it was bound
    test::PlayFrames(1);
    EXPECT_TRUE(test::Near(root.Position(), {0.f, 0.f, 0.5f})) << "half of the way, by equal weights";
}

TEST_F(Chain, TwistChainSharesTheTargetsTurnsAlongTheChain) {
    Transform& rootTarget = SceneObject::Create("RootTarget").transform();
    auto& twist = Add<TwistChainConstraint>();
    twist.root = root, twist.tip = tip, twist.rootTarget = rootTarget, twist.tipTarget = target;
    // A frame with the targets unturned comes first, so the turn below counts from the pose in
    // which the chain was bound.
    test::PlayFrames(1);

    target.SetRotation(Euler(0, 90, 0));
    test::PlayFrames(1);
    EXPECT_NEAR(Angle(root.Rotation(), kIdentity), 0.f, 0.1f);
    EXPECT_NEAR(Angle(mid.Rotation(), Euler(0, 45, 0)), 0.f, 0.1f) << "half way along, half the turn";
    EXPECT_NEAR(Angle(tip.Rotation(), Euler(0, 90, 0)), 0.f, 0.1f);

    // This tip does not hang under the root, so there is no chain to share a turn along; the old
    // pose has to survive the rebind.
    twist.tip = SceneObject::Create("Elsewhere").transform();
    twist.Rebind();
    test::PlayFrames(1);  // a tip outside the chain leaves the bones alone
    EXPECT_NEAR(Angle(tip.Rotation(), Euler(0, 90, 0)), 0.f, 0.1f);
}

}  // namespace
