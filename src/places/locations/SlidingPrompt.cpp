/*
 * Moves a prompt between its shown and hidden heights, either over a short slide or at once. Both
 * ways first stop the tweens on that prompt, so that two never write its height together.
 */
#include "places/locations/SlidingPrompt.h"

#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace KorvelStudios::SlidingPrompt {
namespace {

constexpr float kShownHeight = 125.f, kHiddenHeight = -64.f;
constexpr float kSlideSeconds = 0.2f;

void SetHeight(ui::RectTransform& prompt, float height) {
    prompt.SetAnchoredPosition({prompt.AnchoredPosition().x, height});
}

}  // namespace

void Slide(ui::RectTransform& prompt, bool shown) {
    Tween::KillAll(prompt);
    // Starts from the present height, so a prompt turned back halfway does not jump.
    Tween::Value(prompt, prompt.AnchoredPosition().y, shown ? kShownHeight : kHiddenHeight, kSlideSeconds,
                 [&prompt](float height) { SetHeight(prompt, height); });
}

void HideAtOnce(ui::RectTransform& prompt) {
    Tween::KillAll(prompt);
    SetHeight(prompt, kHiddenHeight);
}

}  // namespace KorvelStudios::SlidingPrompt
