/*
 * Restarts the popup from its first frame on each call, because StoppedText kills the tweens on
 * both the text and the transform before new ones start.
 */
#include "shell/ui/UIPopupText.h"

#include "engine/core/Tween.h"
#include "engine/ui/Text.h"

namespace KorvelStudios {

using namespace engine;

Ref<ui::Text> UIPopupText::StoppedText() {
    if (!cache_text) cache_text = object().Get<ui::Text>();
    Tween::KillAll(cache_text);
    Tween::KillAll(transform());
    return cache_text;
}

void UIPopupText::ShowPopupText(std::string_view text) {
    const Ref<ui::Text> label = StoppedText();
    label->SetText(text);
    transform().SetLocalScale(Vec3(0.8f));
    Tween::Scale(transform(), 1.2f, 1.f).SetEase(Ease::OutSine);
    label->SetAlpha(0.f);
    // The two loops are one fade in and one back out, 1.7 seconds in all, while the swelling ends
    // after 1.
    Tween::Fade(label, 1.f, 0.85f).SetEase(Ease::OutSine).SetLoops(2, LoopType::Yoyo);
}

void UIPopupText::Disable() {
    StoppedText()->SetText("");
}

}  // namespace KorvelStudios
