/*
 * Fades and scales a backdrop and the box on it with tweens that start together and are staggered
 * by delays. On the way in the backdrop leads and the box follows; on the way out the box goes
 * first. With no box, the backdrop itself is scaled and the staggering of the scale falls away.
 */
#include "shell/ui/UIPanelAnimation.h"

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kStagger = 0.3f;  ///< seconds between the backdrop and the box

Vec3 Squashed(UIPanelAnimation::ScaleType type) {
    switch (type) {
        case UIPanelAnimation::ScaleType::x: return {0.5f, 1.f, 1.f};
        case UIPanelAnimation::ScaleType::y: return {1.f, 0.5f, 1.f};
        default: return Vec3(0.5f);
    }
}

/// The group takes input, or stops taking it, when the fade ends.
Tween FadeTo(UIPanelAnimation::Group group, bool shown) {
    return Tween::Fade(group, shown ? 1.f : 0.f, kFadeSeconds).OnComplete([=] { group->SetBlocksRaycasts(shown); });
}

}  // namespace

void UIPanelAnimation::FadeIn(Group panel, Group content) {
    panel->SetAlpha(0.f);
    FadeTo(panel, true);
    if (!content) return;
    // With a box to wait for, the backdrop takes input at once instead of at the end of its own
    // fade.
    panel->SetBlocksRaycasts(true);
    content->SetShown(false);
    FadeTo(content, true).SetDelay(kStagger);
}

void UIPanelAnimation::FadeOut(Group panel, Group content) {
    panel->SetShown(true);
    if (content) {
        // This has to come before input is switched off: a fade-in that is still running ends by
        // switching the content's input on.
        Tween::CompleteAll(content);
        content->SetBlocksRaycasts(false);
        Tween::Fade(content, 0.f, 0.18f);
    }
    FadeTo(panel, false).SetDelay(kStagger);
}

void UIPanelAnimation::PopIn(ScaleType scaleType, Group panel, Group content, float delay) {
    Transform& popped = (content ? content : panel)->transform();
    popped.SetLocalScale(Squashed(scaleType));
    Tween::Scale(popped, kOne, content ? 0.16f : 0.2f).SetDelay(content ? delay : 0.f);
}

void UIPanelAnimation::PopOut(ScaleType scaleType, Group panel, Group content, float delay) {
    Transform& popped = (content ? content : panel)->transform();
    Tween::Scale(popped, Squashed(scaleType), content ? 0.06f : 0.2f).SetDelay(content ? delay : 0.f);
}

void UIPanelAnimation::PopAndFade(bool fadeState, ScaleType scaleType, Group panel, Group content) {
    if (fadeState) {
        // The box grows from 0.24 to 0.40 seconds and fades in from 0.3 to 0.5, so it is still
        // faint when it reaches full size.
        PopIn(scaleType, panel, content, 0.24f);
        FadeIn(panel, content);
    } else {
        FadeOut(panel, content);
        // The box shrinks from 0.12 to 0.18 seconds, ending together with its 0.18 second fade and
        // before the backdrop starts to go at 0.3.
        PopOut(scaleType, panel, content, 0.12f);
    }
}

}  // namespace KorvelStudios
