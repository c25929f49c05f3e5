#pragma once

namespace engine::ui {
class RectTransform;
}

/// The buttons that rise from below the screen when the player is somewhere that can be entered.
namespace KorvelStudios::SlidingPrompt {

void Slide(engine::ui::RectTransform& prompt, bool shown);
void HideAtOnce(engine::ui::RectTransform& prompt);

}  // namespace KorvelStudios::SlidingPrompt
