/*
 * Left clicks and submits flip the state through SetIsOn, which notifies last, so listeners
 * already find the new value and indicator.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    if (on == on_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
    if (indicator) indicator->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (event.button == PointerButton::Left) OnSubmit();
}

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!on_);
}

}  // namespace engine::ui
