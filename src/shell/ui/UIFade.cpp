#include "shell/ui/UIFade.h"

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void UIFade::OnCreate() {
    if (instance) return;
    instance = this;
    _canvasGroup = object().Get<ui::CanvasGroup>();
}

Ref<ui::CanvasGroup> UIFade::canvasGroup() {
    return instance ? instance->_canvasGroup : nullptr;
}

void UIFade::FadeIn() {
    const Ref<ui::CanvasGroup> group = canvasGroup();
    if (!group) return;
    Tween::KillAll(group);
    group->SetBlocksRaycasts(true);
    Tween::Fade(group, 1.f, kFadeSeconds);
}

void UIFade::FadeOut() {
    const Ref<ui::CanvasGroup> group = canvasGroup();
    if (!group) return;
    Tween::KillAll(group);
    // What shows through the clearing screen takes the player's touch at once: a drag begun there would be lost.
    group->SetBlocksRaycasts(false);
    Tween::Fade(group, 0.f, kFadeSeconds);
}

void UIFade::FadeInOut(float duration) {
    FadeIn();
    if (instance) Tween::Delay(instance, duration, FadeOut);
}

}  // namespace KorvelStudios
