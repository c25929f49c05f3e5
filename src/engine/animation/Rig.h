#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

/// One rule of a rig that moves bones after the animation has posed them. Each blends from the animated pose to its
/// own by its weight times the rig's.
class RigConstraint : public Component {
public:
    float weight = 1.f;

    /// Records the offsets to its sources unless it has. The rig calls it as it is switched on, so that the offsets
    /// are those of the pose the figure was made in.
    void BindOnce() {
        if (!bound_) Bind(), bound_ = true;
    }
    /// The rig calls it.
    void Evaluate(float blend) {
        BindOnce();
        Solve(blend);
    }
    /// Takes the offsets to its sources again at the next solve.
    void Rebind() { bound_ = false; }

protected:
    /// Records what it keeps relative to its sources.
    virtual void Bind() {}
    /// `blend` is the product of the weights, 0..1.
    virtual void Solve(float blend) = 0;

private:
    bool bound_ = false;
};

/// Runs the constraints below its object, in the order of the hierarchy, in Phase::Constraints of every frame.
class Rig : public Component {
public:
    float weight = 1.f;

    /// Collects the constraints again, for one added after the rig was switched on.
    void Rebuild();
    /// Every constraint takes its offsets anew from the pose as it is now, as after a change of animation.
    void Rebind();
    /// Solves once. The frame calls it.
    void Evaluate();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<RigConstraint>> constraints_;
};

/// Bends a chain of three bones (an arm, a leg) so that its tip reaches the target, in the plane of the hint.
class TwoBoneIKConstraint final : public RigConstraint {
public:
    Ref<Transform> root, mid, tip;
    Ref<Transform> target;
    Ref<Transform> hint;               ///< the elbow or knee points towards it; without one the chain keeps its bend
    float targetRotationWeight = 1.f;  ///< how far the tip takes the target's rotation
    float hintWeight = 1.f;

protected:
    void Solve(float blend) override;
};

/// A constraint's source, with its share.
struct WeightedTransform {
    Ref<Transform> transform;
    float weight = 1.f;
};

/// Turns a bone so that one of its axes points at the weighted middle of its sources.
class MultiAimConstraint final : public RigConstraint {
public:
    Ref<Transform> constrained;
    std::vector<WeightedTransform> sources;
    Vec3 aimAxis = kForward;  ///< in the bone's space

protected:
    void Solve(float blend) override;
};

/// Makes a bone follow its sources as if it hung from each, by their weights, keeping the offsets it had when bound.
class MultiParentConstraint final : public RigConstraint {
public:
    Ref<Transform> constrained;
    std::vector<WeightedTransform> sources;

protected:
    void Bind() override;
    void Solve(float blend) override;

private:
    std::vector<Pose> offsets_;
};

/// Turns a chain of bones, from `root` down to `tip`, by the turns its two targets have made since it was bound, each
/// bone between them by its share of the way.
class TwistChainConstraint final : public RigConstraint {
public:
    Ref<Transform> root, tip;
    Ref<Transform> rootTarget, tipTarget;

protected:
    void Bind() override;
    void Solve(float blend) override;

private:
    std::vector<Ref<Transform>> chain_;  ///< from the root down
    std::vector<Quat> bindRotations_;
    Quat rootTargetBind_, tipTargetBind_;
};

}  // namespace engine
