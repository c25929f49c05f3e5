/*
 * Keeps the hover, press and interactable flags of a control and turns them into a highlight on
 * its graphic through Relight, which follows each change of them. Selection is not stored here but
 * asked of and given to EventSystem.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Stage.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    Relight();
    Stage::Repaint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_ || !ActiveAndEnabled()) return false;
    // One enabled group on this object or any ancestor is enough to refuse.
    for (Ref<Transform> at = transform(); at; at = at->Parent()) {
        const Ref<CanvasGroup> group = at->object().Get<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return true;
}

void Selectable::Select() {
    EventSystem::SetSelected(this);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    if (navigable && IsInteractable()) Select();
    pressed_ = true;
    Relight();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (event.button != PointerButton::Left) return;
    pressed_ = false;
    Relight();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered_ = true;
    Relight();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovered_ = false;
    Relight();
}

void Selectable::OnDisable() {
    Element::OnDisable();
    // No exit or release may reach a disabled control, so leftover flags would light it when it
    // returns.
    hovered_ = pressed_ = false;
    Relight();
    if (EventSystem::Selected() == this) EventSystem::SetSelected(nullptr);
}

void Selectable::Relight() {
    constexpr float kHovered = 0.09f, kPressed = 0.2f;
    // A press outranks hovering. Only the control's own flag counts here, not its groups.
    if (targetGraphic)
        targetGraphic->SetHighlight(!interactable_ ? 0.f : pressed_ ? kPressed : hovered_ ? kHovered : 0.f);
}

}  // namespace engine::ui
