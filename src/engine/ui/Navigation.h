#pragma once

#include "engine/core/SceneObject.h"

namespace engine::ui {
class Selectable;
}

/// Inside the UI layer: the selection, and how keys and gamepads move it.
namespace engine::ui::Navigation {

void Update();
/// The player has taken to the pointer. `pressed` may be empty.
void OnPointerPress(const Ref<SceneObject>& pressed);
/// The control that wears the focus ring: the selected one, while keys or a gamepad are in use.
const Selectable* Highlighted();

}  // namespace engine::ui::Navigation
