/*
 * Passes pointer events on as signals in pairs: an exit or release goes out only after its enter
 * or press, and switching the button off sends whichever is still owed.
 */
#include "vehicle/touch/ButtonCustom.h"

namespace Vantor {

using engine::ui::PointerEvent;

void ButtonCustom::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    pointerEnter_ = true;
    OnPointerEnterAction();
}

void ButtonCustom::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    Leave();
}

void ButtonCustom::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    held_ = true;
    OnPointerDownAction();
}

void ButtonCustom::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    LetGo();
}

void ButtonCustom::OnDisable() {
    Button::OnDisable();
    LetGo();
    Leave();
}

void ButtonCustom::LetGo() {
    // The flag is cleared before the signal goes out, so OnDisable after OnPointerUp sends nothing
    // more.
    if (std::exchange(held_, false)) OnPointerUpAction();
}

void ButtonCustom::Leave() {
    if (std::exchange(pointerEnter_, false)) OnPointerExitAction();
}

}  // namespace Vantor
