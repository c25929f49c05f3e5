/*
 * Holds the rest pose as one table of joints for the middle and the right side, and derives
 * everything else from it. Left bones are looked up through their right counterparts, with x
 * negated. Build creates the scene objects, BindPoses the matrices that undo the rest pose, and
 * Humanoid the names that link the bones to human ones; the first two must be given the same
 * `female` to agree.
 */
#include "art/people/body/Skeleton.h"

namespace art::Skeleton {

using namespace engine;

namespace {

struct Joint {
    const char* rightName;
    const char* leftName;
    Bone parent;
    Vec3 position;
};

constexpr float kShoulderX = 0.192f;
constexpr float kFemaleShoulderX = 0.163f;

// Indexed by Bone, so the entries must keep the order of the enumeration up to RightFoot.
// Positions are in the figure's space, not relative to the parent.
constexpr Joint kJoints[] = {
    {"Hips", "", Hips, {0.f, 0.98f, 0.f}},
    {"Spine", "", Hips, {0.f, 1.08f, 0.f}},
    {"Chest", "", Spine, {0.f, 1.25f, 0.f}},
    {"Neck", "", Chest, {0.f, 1.5f, -0.015f}},
    {"Head", "", Neck, {0.f, 1.6f, -0.005f}},
    {"RightUpperArm", "LeftUpperArm", Chest, {kShoulderX, 1.425f, -0.012f}},
    {"RightForearm", "LeftForearm", RightUpperArm, {kShoulderX, 1.15f, -0.012f}},
    {"RightHand", "LeftHand", RightForearm, {kShoulderX, 0.9f, -0.012f}},
    {"RightFingers", "LeftFingers", RightHand, {kShoulderX, 0.81f, -0.012f}},
    {"RightThumb", "LeftThumb", RightHand, {kShoulderX, 0.875f, 0.01f}},
    {"RightThigh", "LeftThigh", Hips, {0.088f, 0.93f, 0.f}},
    {"RightShin", "LeftShin", RightThigh, {0.088f, 0.51f, 0.f}},
    {"RightFoot", "LeftFoot", RightShin, {0.088f, 0.085f, 0.f}},
};

// Bones of the middle count as Right, which leaves their index and position unchanged.
Side SideOf(Bone bone) {
    return bone >= LeftUpperArm ? Left : Right;
}

const Joint& JointOf(Bone bone) {
    // For example, LeftForearm is 14 and the two sides are 8 apart, which gives 6, RightForearm.
    return kJoints[SideOf(bone) == Left ? bone - (LeftUpperArm - RightUpperArm) : bone];
}

}  // namespace

const char* Name(Bone bone) {
    return SideOf(bone) == Left ? JointOf(bone).leftName : JointOf(bone).rightName;
}

Vec3 RestPosition(Bone bone, bool female) {
    Vec3 position = JointOf(bone).position;
    // The exact comparison holds because the table uses the same constant. It matches every joint
    // of the arm, so the whole arm moves inwards and still hangs straight.
    if (female && position.x == kShoulderX) position.x = kFemaleShoulderX;
    position.x *= float(SideOf(bone));
    return position;
}

std::vector<Ref<Transform>> Build(SceneObject& root, bool female) {
    // The hips are made apart from the rest, since the table names them as their own parent.
    std::vector<Ref<Transform>> bones{root.AddChild(Name(Hips), RestPosition(Hips)).transform()};
    for (int index = Hips + 1; index < kBoneCount; ++index) {
        const auto bone = Bone(index);
        const Bone parent = On(SideOf(bone), JointOf(bone).parent);
        // A difference of positions is enough as the local offset because no bone is turned at
        // rest.
        const Vec3 offset = RestPosition(bone, female) - RestPosition(parent, female);
        bones.emplace_back(bones[parent]->object().AddChild(Name(bone), offset).transform());
    }
    return bones;
}

std::vector<Mat4> BindPoses(bool female) {
    std::vector<Mat4> poses;
    // With no rotation at rest, the inverse of a bone's pose is just the opposite translation.
    for (int bone = 0; bone < kBoneCount; ++bone) poses.push_back(Trs(-RestPosition(Bone(bone), female)));
    return poses;
}

HumanoidMapPtr Humanoid() {
    // Built on the first call and shared by all later ones.
    static const HumanoidMapPtr map = [] {
        auto names = std::make_shared<HumanoidMap>();
        // Names come from the same function that Build uses, so the two cannot drift apart.
        const auto name = [&](HumanBone human, Bone bone) { (*names)[std::size_t(human)] = Name(bone); };
        using enum HumanBone;
        // Names found in both enumerations are qualified for the skeleton's bone, as the
        // unqualified ones here mean the human bone.
        name(HumanBone::Hips, Bone::Hips), name(HumanBone::Spine, Bone::Spine), name(HumanBone::Chest, Bone::Chest);
        name(HumanBone::Neck, Bone::Neck), name(HumanBone::Head, Bone::Head);
        name(LeftUpperArm, Bone::LeftUpperArm), name(LeftLowerArm, LeftForearm),
            name(HumanBone::LeftHand, Bone::LeftHand);
        name(RightUpperArm, Bone::RightUpperArm), name(RightLowerArm, RightForearm);
        name(HumanBone::RightHand, Bone::RightHand);
        name(LeftUpperLeg, LeftThigh), name(LeftLowerLeg, LeftShin), name(HumanBone::LeftFoot, Bone::LeftFoot);
        name(RightUpperLeg, RightThigh), name(RightLowerLeg, RightShin), name(HumanBone::RightFoot, Bone::RightFoot);
        name(LeftLittleProximal, LeftFingers), name(RightLittleProximal, RightFingers);
        return names;
    }();
    return map;
}

}  // namespace art::Skeleton
