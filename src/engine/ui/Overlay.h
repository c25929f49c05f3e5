#pragma once

/// Inside the UI layer: draws what the painter made over the rendered scene.
namespace engine::ui::Overlay {

void Install();

}  // namespace engine::ui::Overlay
