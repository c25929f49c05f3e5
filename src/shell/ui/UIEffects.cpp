/*
 * Starts a tween that takes a canvas group to full or zero alpha and controls when the group
 * receives input.
 */
#include "shell/ui/UIEffects.h"

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"

namespace KorvelStudios {

using namespace engine;

void UIEffects::Fade(Ref<ui::CanvasGroup> canvasGroup, bool value, float duration, bool blockRaycast) {
    canvasGroup->SetBlocksRaycasts(false);
    const Tween fade = Tween::Fade(canvasGroup, value ? 1.f : 0.f, duration);
    // The callback keeps its own reference, because it runs after this function has returned.
    if (value && blockRaycast) fade.OnComplete([canvasGroup] { canvasGroup->SetBlocksRaycasts(true); });
}

}  // namespace KorvelStudios
