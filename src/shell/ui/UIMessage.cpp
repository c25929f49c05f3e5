/*
 * Switches the object on, fades it in with its label growing, then a second later fades it out and
 * switches it off.
 */
#include "shell/ui/UIMessage.h"

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace KorvelStudios {

using namespace engine;

void UIMessage::OnCreate() {
    cg = object().Get<ui::CanvasGroup>();
    if (cg) cg->SetAlpha(0.f);
}

void UIMessage::ShowMessage(std::string_view content) {
    label->transform().SetLocalScale(kOne);
    object().SetActive(true);
    Fade(true);
    label->SetText(content);
    // The swelling is timed for 3 seconds, but the fade-out starts after 1 and takes 0.5, so the
    // message goes before it reaches 1.5.
    Tween::Scale(label->transform(), 1.5f, 3.f);
    Tween::Delay(object(), 1.f, [self = Ref(this)] { self->Fade(false); });
}

void UIMessage::Fade(bool value) {
    if (!cg) return;
    const Tween fade = Tween::Fade(cg, value ? 1.f : 0.f, value ? 0.2f : 0.5f);
    if (!value) fade.OnComplete([group = cg] { group->object().SetActive(false); });
}

}  // namespace KorvelStudios
