/*
 * Scales each canvas to the screen and tells the Stage when order or opacity changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Stage.h"

namespace engine::ui {

void Canvas::SetSortOrder(int order) {
    sortOrder_ = order;
    Stage::Restructure();
}

float Canvas::ScaleFactor() const {
    // A 1920x1200 screen over 1280x720 gives 1.5 and 1.67; the smaller wins, leaving 1280x800
    // units. The minimum of 1 pixel keeps the scale above zero, since FitToScreen divides by it.
    const Vec2 ratio = Vec2(glm::max(Screen::Size(), 1)) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
    const Vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    rect().SetSizeDelta(screen / scale);
    rect().SetAnchoredPosition(screen * rect().Pivot());
    if (transform().LocalScale() != Vec3(scale)) transform().SetLocalScale(Vec3(scale));
}

void Canvas::OnEnable() {
    FitToScreen();
    Stage::Add(*this);
}

void Canvas::OnDisable() {
    Stage::Remove(*this);
}

void CanvasGroup::SetAlpha(float alpha) {
    // Both sides are clamped, so going from 1 to 2 repaints nothing.
    if (std::exchange(alpha_, Clamp01(alpha)) != Clamp01(alpha)) Stage::Repaint();
}

void CanvasGroup::SetInteractable(bool interactable) {
    interactable_ = interactable;
}

void CanvasGroup::SetShown(bool shown) {
    SetAlpha(shown ? 1.f : 0.f);
    SetBlocksRaycasts(shown);
}

}  // namespace engine::ui
