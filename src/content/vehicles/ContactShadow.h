#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class MeshRenderer;
}

namespace content {

/// The soft darkness under a vehicle, which keeps it on the ground where the sun casts no shadow. `footprint` is the
/// vehicle's width and length. Below a Vantor::VehicleController with four wheels it follows the ground that they
/// touch.
engine::MeshRenderer& AddContactShadow(engine::SceneObject& parent, engine::Vec2 footprint);

}  // namespace content
