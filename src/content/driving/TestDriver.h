#pragma once

#include "engine/math/Math.h"

/// The player of the proving ground, with the developers' tools on his screen.
namespace content {

inline constexpr const char* kProvingGroundScene = "ProvingGround";
inline constexpr const char* kProvingGroundOnFootScene = "ProvingGroundOnFoot";

/// Starts in the scene's first car, or in a new one at `start`, and can go from car to car.
void AddTestDriver(engine::Pose start);
/// Starts on foot, and gets into whichever car he walks up to.
void AddTestWalker(engine::Pose start);

}  // namespace content
