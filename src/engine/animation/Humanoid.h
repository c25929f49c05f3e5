#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine {

/// The bones that every human figure has, whatever its skeleton calls them.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    LeftLittleProximal,
    LeftLittleIntermediate,
    RightLittleProximal,
    RightLittleIntermediate,
    kCount
};

/// For every human bone, the name of the object that plays it; empty where the skeleton has none.
using HumanoidMap = std::array<std::string, std::size_t(HumanBone::kCount)>;
using HumanoidMapPtr = std::shared_ptr<const HumanoidMap>;

}  // namespace engine
