#pragma once

#include "engine/animation/AnimatorController.h"

/// How people move: clips for the one skeleton, worked out from the paths of the feet and a few swinging joints.
namespace art::Motions {

/// The paces at which the feet of a 1.8 m figure do not slide, in m/s.
inline constexpr float kWalkSpeed = 1.8f, kRunSpeed = 5.4f;

/// The states "idle" (which blends into walking and running by "PlanarSpeed"), "jump" and "fall" (by "Airborne" and
/// "VerticalSpeed"), and "hail", "sit_idle" and the car washer's three, which play only when asked for.
engine::AnimatorControllerPtr Controller();

}  // namespace art::Motions
