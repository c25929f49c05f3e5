#pragma once

#include <vector>

#include "engine/animation/Humanoid.h"
#include "engine/core/SceneObject.h"

/// The one skeleton of every person. At rest it stands 1.8 m tall with its arms hanging and no bone turned; other
/// heights are a scale on the whole figure, so that all share the same clips.
namespace art::Skeleton {

inline constexpr float kHeight = 1.8f;

/// A parent comes before its children.
enum Bone {
    // clang-format off
    Hips, Spine, Chest, Neck, Head,
    RightUpperArm, RightForearm, RightHand, RightFingers, RightThumb, RightThigh, RightShin, RightFoot,
    LeftUpperArm, LeftForearm, LeftHand, LeftFingers, LeftThumb, LeftThigh, LeftShin, LeftFoot,
    // clang-format on
    kBoneCount
};

/// The value is the sign of x.
enum Side { Left = -1, Right = 1 };

/// The counterpart of a bone of the right side.
constexpr Bone On(Side side, Bone bone) {
    return side == Left && bone >= RightUpperArm ? Bone(bone + LeftUpperArm - RightUpperArm) : bone;
}

const char* Name(Bone bone);
/// In the figure's space. Only the width of the shoulders differs between women and men.
engine::Vec3 RestPosition(Bone bone, bool female = false);

/// Makes the bones below `root`, in the order of the enumeration.
std::vector<engine::Ref<engine::Transform>> Build(engine::SceneObject& root, bool female);
std::vector<engine::Mat4> BindPoses(bool female);
/// Its bones as human bones. A hand has one bone for its fingers, which plays the first joint of the little finger.
engine::HumanoidMapPtr Humanoid();

}  // namespace art::Skeleton
