/*
 * Copies the pose targets of one seated figure's rig onto another's, without writing any bone
 * itself. CopyPose goes limb by limb, and the small copy helpers skip a pair when either transform
 * is null. Figures with incomplete rigs therefore copy whatever both sides have.
 */
#include "characters/seated/Rig_References.h"

namespace ControlRig {

using namespace engine;

namespace {

Ref<Transform> FirstSource(const std::vector<WeightedTransform>& sources) {
    return sources.empty() ? Ref<Transform>() : sources.front().transform;
}

void CopyWorld(const Ref<Transform>& to, const Ref<Transform>& from) {
    if (to && from) to->SetPose(from->Position(), from->Rotation());
}

void CopyWorldPosition(const Ref<Transform>& to, const Ref<Transform>& from) {
    if (to && from) to->SetPosition(from->Position());
}

void CopyLocal(const Ref<Transform>& to, const Ref<Transform>& from) {
    if (to && from) to->SetLocalPose(from->LocalPosition(), from->LocalRotation());
}

void CopyLocalPosition(const Ref<Transform>& to, const Ref<Transform>& from) {
    if (to && from) to->SetLocalPosition(from->LocalPosition());
}

}  // namespace

Ref<Transform> Rig_References::HipTarget() const {
    return hipRig ? FirstSource(hipRig->sources) : Ref<Transform>();
}

Ref<Transform> Rig_References::HeadTarget() const {
    return headRig ? FirstSource(headRig->sources) : Ref<Transform>();
}

void Rig_References::CopyPose(const Rig_References& target) {
    CopyWorld(HipTarget(), target.HipTarget());
    if (spineRig && target.spineRig) {
        CopyWorld(spineRig->rootTarget, target.spineRig->rootTarget);
        CopyWorld(spineRig->tipTarget, target.spineRig->tipTarget);
    }
    for (const auto& [mine, theirs] : {std::pair(RightLegRig, target.RightLegRig), {LeftLegRig, target.LeftLegRig}}) {
        if (!mine || !theirs) continue;
        // A hint only says which way the knee bends, so its position is enough, while the target's
        // rotation is needed to turn the foot.
        CopyWorld(mine->target, theirs->target);
        CopyWorldPosition(mine->hint, theirs->hint);
    }
    for (const auto& [mine, theirs] :
         {std::pair(RightHandRig, target.RightHandRig), {LeftHandRig, target.LeftHandRig}}) {
        if (!mine || !theirs) continue;
        // Local poses, unlike the legs: each hand keeps its place relative to its own rig's
        // parent, even when the two parents stand apart in the world.
        CopyLocal(mine->target, theirs->target);
        CopyLocalPosition(mine->hint, theirs->hint);
    }
    CopyWorldPosition(HeadTarget(), target.HeadTarget());
}

}  // namespace ControlRig
