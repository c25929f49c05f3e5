#pragma once

#include "engine/core/SceneObject.h"

namespace content {

struct Showroom {
    engine::Ref<engine::Transform> stand;  ///< where the car goes, on a solid floor
    engine::Ref<engine::SceneObject> camera;
};

/// Builds the hall in which a car is shown, with its lights and the main camera, in the active scene. The camera sways
/// slowly and keeps the car right of centre, which leaves the left third of the screen to a menu.
Showroom BuildShowroom();

}  // namespace content
