/*
 * Solves the constraints of the enabled rigs once a frame, in Phase::Constraints. Enabling a rig
 * adds it to a shared list, collects the constraints below it and binds them; the first rig to do
 * so also registers the frame system. Each solve multiplies the rig's weight by the constraint's
 * and passes the product down to Solve, which reads world positions and rotations, works out the
 * wanted ones and blends towards them, mostly through TurnTo. Because transforms are written at
 * once, a later constraint sees what an earlier one did.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Frame.h"

namespace engine {

namespace {

std::vector<Ref<Rig>>& Rigs() {
    static std::vector<Ref<Rig>> rigs;
    // A static initialiser runs once, at the first call, so the system is added a single time
    // however many rigs come and go.
    [[maybe_unused]] static const bool scheduled = [] {
        Frame::AddSystem(Phase::Constraints, [] {
            // The loop walks a copy, so a rig enabled or disabled during a solve cannot invalidate
            // the iteration.
            for (const Ref<Rig>& rig : std::vector(rigs))
                if (rig) rig->Evaluate();
        });
        return true;
    }();
    return rigs;
}

/// Sets the world rotation to the blend from where it is.
void TurnTo(Transform& bone, Quat rotation, float blend) {
    bone.SetRotation(blend >= 1.f ? rotation : Slerp(bone.Rotation(), rotation, blend));
}

}  // namespace

void Rig::OnEnable() {
    Rigs().emplace_back(this);
    Rebuild();
    // BindOnce skips constraints that are already bound, so a rig switched off and on again keeps
    // its earlier offsets.
    for (const Ref<RigConstraint>& constraint : constraints_) constraint->BindOnce();
}

void Rig::OnDisable() {
    std::erase(Rigs(), this);
}

void Rig::Rebuild() {
    constraints_.clear();
    // Inactive ones are collected too; Evaluate checks them each frame, so they can be switched on
    // later without a Rebuild.
    constraints_ = object().GetAllInChildren<RigConstraint>(Inactive::Include);
}

void Rig::Rebind() {
    for (const Ref<RigConstraint>& constraint : constraints_) {
        constraint->Rebind();
        // Binding right here takes the pose of this moment; the cleared flag alone would put it
        // off until the next solve.
        constraint->BindOnce();
    }
}

void Rig::Evaluate() {
    const float rigWeight = Clamp01(weight);
    for (const Ref<RigConstraint>& constraint : constraints_) {
        if (!constraint || !constraint->ActiveAndEnabled()) continue;
        const float blend = rigWeight * Clamp01(constraint->weight);
        if (blend > 0.f) constraint->Evaluate(blend);
    }
}

void TwoBoneIKConstraint::Solve(float blend) {
    if (!root || !mid || !tip || !target) return;
    const Vec3 a = root->Position(), b = mid->Position(), c = tip->Position(), t = target->Position();
    const float upper = Distance(a, b), lower = Distance(b, c);
    const Vec3 toTarget = t - a;
    const float reach = Length(toTarget);
    // A bone without length or a target on the root gives no direction, and the divisions below
    // would be by zero.
    if (upper < 1e-5f || lower < 1e-5f || reach < 1e-5f) return;

    // The elbow lies where the circles of the two bones about the shoulder and the hand meet, on the hint's side.
    const float distance = Clamp(reach, std::abs(upper - lower) + 1e-4f, (upper + lower) * 0.9999f);
    const Vec3 along = toTarget / reach;
    // The bend direction starts as the present one and is pulled towards the hint. If it lies
    // along the line to the target, the lower bone is tried, then up, or forward when that line is
    // nearly vertical.
    Vec3 bendWay = b - a;
    if (hint && hintWeight > 0.f) bendWay = Lerp(bendWay, hint->Position() - a, hintWeight);
    bendWay = ProjectOnPlane(bendWay, along);
    if (SqrLength(bendWay) < 1e-10f) bendWay = ProjectOnPlane(c - b, along);
    if (SqrLength(bendWay) < 1e-10f) bendWay = std::abs(along.y) < 0.9f ? ProjectOnPlane(kUp, along) : kForward;
    bendWay = Normalized(bendWay);
    // Law of cosines: x runs along the line to the target, y away from it. Bones of 3 and 4 with
    // the target at 5 give x = (9 - 16 + 25) / 10 = 1.8 and y = sqrt(9 - 3.24) = 2.4.
    const float x = (upper * upper - lower * lower + distance * distance) / (2.f * distance);
    const float y = std::sqrt(std::max(upper * upper - x * x, 0.f));
    const Vec3 elbow = a + along * x + bendWay * y;

    TurnTo(*root, FromToRotation(b - a, elbow - a) * root->Rotation(), blend);
    // Read again because turning the root has carried the middle and the tip along.
    const Vec3 midNow = mid->Position();
    TurnTo(*mid, FromToRotation(tip->Position() - midNow, t - midNow) * mid->Rotation(), blend);
    // Comes last, since the turns above also change the tip's world rotation.
    if (targetRotationWeight > 0.f) TurnTo(*tip, target->Rotation(), blend * Clamp01(targetRotationWeight));
}

void MultiAimConstraint::Solve(float blend) {
    if (!constrained) return;
    Vec3 sum = kZero;
    float total = 0.f;
    for (const WeightedTransform& source : sources)
        if (source.transform && source.weight > 0.f) {
            sum += source.transform->Position() * source.weight;
            total += source.weight;
        }
    // Without a usable source the bone keeps its animated pose. Otherwise the mean is by weight: x
    // = 0 at weight 1 and x = 4 at weight 3 aim at x = 3.
    if (total <= 0.f) return;
    const Vec3 wanted = sum / total - constrained->Position();
    const Vec3 axis = constrained->Rotation() * aimAxis;
    if (SqrLength(wanted) < 1e-10f || SqrLength(axis) < 1e-10f) return;
    TurnTo(*constrained, FromToRotation(axis, wanted) * constrained->Rotation(), blend);
}

void MultiParentConstraint::Bind() {
    offsets_.clear();
    for (const WeightedTransform& source : sources) {
        if (!source.transform || !constrained) {
            // A placeholder keeps offsets_ index for index with sources, which Solve relies on.
            offsets_.emplace_back();
            continue;
        }
        const Quat inverse = Inverse(source.transform->Rotation());
        offsets_.push_back(
            {inverse * (constrained->Position() - source.transform->Position()), inverse * constrained->Rotation()});
    }
}

void MultiParentConstraint::Solve(float blend) {
    // After sources are added or removed the counts differ, and nothing moves until the offsets
    // are bound again.
    if (!constrained || offsets_.size() != sources.size()) return;
    Vec3 position = kZero;
    Quat rotation = kIdentity;
    float total = 0.f;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const WeightedTransform& source = sources[i];
        if (!source.transform || source.weight <= 0.f) continue;
        const Quat turn = source.transform->Rotation();
        // The weight is added before it is used, so weights 1, 1, 2 blend in at 1, 1/2 and 2/4.
        // The first source replaces the identity instead of mixing with it.
        total += source.weight;
        position += (source.transform->Position() + turn * offsets_[i].position) * source.weight;
        // A running average of rotations: each takes its share of the weight gathered so far.
        rotation = total == source.weight ? turn * offsets_[i].rotation
                                          : Slerp(rotation, turn * offsets_[i].rotation, source.weight / total);
    }
    if (total <= 0.f) return;
    constrained->SetPosition(Lerp(constrained->Position(), position / total, blend));
    TurnTo(*constrained, rotation, blend);
}

void TwistChainConstraint::Bind() {
    chain_.clear();
    bindRotations_.clear();
    if (!root || !tip || !tip->IsChildOf(*root)) return;
    // Walks up from the tip, inserting at the front so that the root comes first; the check above
    // ensures that the walk meets the root.
    for (Ref<Transform> bone = tip; bone; bone = bone.Get() == root.Get() ? Ref<Transform>() : bone->Parent())
        chain_.insert(chain_.begin(), bone);
    for (const Ref<Transform>& bone : chain_) bindRotations_.push_back(bone->Rotation());
    rootTargetBind_ = rootTarget ? rootTarget->Rotation() : kIdentity;
    tipTargetBind_ = tipTarget ? tipTarget->Rotation() : kIdentity;
}

void TwistChainConstraint::Solve(float blend) {
    if (chain_.empty() || !rootTarget || !tipTarget) return;
    // The world-space turn since binding: the rotation now times the inverse of the bound one.
    const Quat rootTurn = rootTarget->Rotation() * Inverse(rootTargetBind_);
    const Quat tipTurn = tipTarget->Rotation() * Inverse(tipTargetBind_);
    // At least 1, so that a chain of one bone does not divide by zero. Five bones take shares 0,
    // 0.25, 0.5, 0.75 and 1.
    const float last = float(std::max<std::size_t>(chain_.size() - 1, 1));
    for (std::size_t i = 0; i < chain_.size(); ++i)
        if (chain_[i]) TurnTo(*chain_[i], Slerp(rootTurn, tipTurn, float(i) / last) * bindRotations_[i], blend);
}

}  // namespace engine
