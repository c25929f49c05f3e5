#pragma once

#include "engine/math/Math.h"

namespace content {

/// The developer scene "FirstPersonWalk": a yard of steps, ramps and crates to try the first-person walker on.
void RegisterFirstPersonWalk();

/// Gives the scene being built a first-person walker with his camera, manager, input and controls.
void PlaceFirstPersonWalker(engine::Pose pose);

}  // namespace content
