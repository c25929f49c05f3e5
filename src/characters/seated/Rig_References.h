#pragma once

#include "engine/animation/Rig.h"

namespace ControlRig {

/// The seven constraints of a seated figure's rig, so that whoever poses it need not search for them.
class Rig_References : public engine::Component {
public:
    engine::Ref<engine::MultiParentConstraint> hipRig;  ///< its first source is the hip target
    engine::Ref<engine::TwistChainConstraint> spineRig;
    engine::Ref<engine::TwoBoneIKConstraint> RightLegRig, LeftLegRig;    ///< foot targets, knee hints
    engine::Ref<engine::TwoBoneIKConstraint> RightHandRig, LeftHandRig;  ///< hand targets, elbow hints
    engine::Ref<engine::MultiAimConstraint> headRig;                     ///< its first source is the look target

    engine::Ref<engine::Transform> HipTarget() const;
    engine::Ref<engine::Transform> HeadTarget() const;

    /// Puts this rig's targets where those of `target` are: the trunk and legs in the world, the hands relative to
    /// their parents.
    void CopyPose(const Rig_References& target);
};

}  // namespace ControlRig
