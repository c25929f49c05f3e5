#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace content {

struct Showroom {
    engine::Ref<engine::Transform> stand;  ///< where the car goes, on a solid floor
    engine::Ref<engine::SceneObject> camera;
};

/// How a showroom camera frames its car.
struct ShowroomView {
    engine::Vec3 focus{0.f, 0.72f, 0.f};  ///< in the world
    float distance = 9.6f;
    engine::Color background = engine::Color::Hex(0x12161f);
    float depth = 0.f;  ///< of the camera: a higher one draws over the hall's
};

/// A camera that sways slowly about the focus and keeps it right of centre, leaving the left third of the screen to a
/// menu. It is the main camera unless `main` is false.
engine::SceneObject& AddShowroomCamera(const ShowroomView& view = {}, bool main = true);

/// Builds the hall in which a car is shown, with its lights and the main camera, in the active scene. The camera sways
/// slowly and keeps the car right of centre, which leaves the left third of the screen to a menu.
Showroom BuildShowroom();

}  // namespace content
