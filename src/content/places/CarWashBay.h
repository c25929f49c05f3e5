#pragma once

#include "content/ui/Widget.h"
#include "engine/core/SceneObject.h"

namespace content {

/// The bay of the car wash: its trigger, ring, camera, props and washer. `bay` is where the car stands, facing in.
void BuildCarWashBay(engine::SceneObject& parent, engine::Pose bay);
/// The screen of the wash, on the root UI.
void BuildCarWashScreen(Widget sheet);

}  // namespace content
