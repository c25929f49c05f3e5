#pragma once

#include "engine/animation/AnimatorController.h"

/// How people move: clips for the one skeleton, worked out from the paths of the feet and a few swinging joints.
namespace art::Motions {

/// The paces at which the feet of a 1.8 m figure do not slide, in m/s.
inline constexpr float kWalkSpeed = 1.8f, kRunSpeed = 5.4f;

/// The emotes, which play once and end in "Exit" until "Emoting" is false.
inline constexpr const char* kWave = "acenar";
inline constexpr const char* kCelebrate = "comemorar";
inline constexpr const char* kDance = "dancar";
inline constexpr const char* kArmsCrossed = "bracos_cruzados";
inline constexpr const char* kEmoteExit = "Exit";
/// Swimming while "Swimming" is true, then climbing out by the trigger "Landing", which also ends in "Exit".
inline constexpr const char* kSwim = "swim";
inline constexpr const char* kClimbOut = "Landing";

/// The states "idle" (which blends into walking and running by "PlanarSpeed"), "jump" and "fall" (by "Airborne" and
/// "VerticalSpeed"), and "hail", "sit_idle" and the car washer's three, which play only when asked for.
engine::AnimatorControllerPtr Controller();
/// The state "drive", with the layers "LeftHand" and "RightHand" that open the fingers by "LeftHandOpened" and
/// "RightHandOpened", from 0 (gripping) to 1.
engine::AnimatorControllerPtr DrivingController();

}  // namespace art::Motions
