#pragma once

/// Inside the UI layer: follows the mouse and the fingers, and sends their events.
namespace engine::ui::Pointers {

void Update();

}  // namespace engine::ui::Pointers
