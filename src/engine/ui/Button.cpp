/*
 * Raises `onClick` for left clicks and submits alike, while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left) Button::OnSubmit();
}

void Button::OnSubmit() {
    if (IsInteractable()) onClick();
}

}  // namespace engine::ui
