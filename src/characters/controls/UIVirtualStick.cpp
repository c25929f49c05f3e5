/*
 * Both sticks turn the pointer's position into an offset local to the container, pass it through
 * the shared Output and signal the result. On release each signals zero, so a listener is not left
 * with the last direction.
 */
#include "characters/controls/UIVirtualStick.h"

#include "engine/ui/RectTransform.h"

namespace KorvelStudios {

using namespace engine;

Vec2 UIVirtualStick::Output(Vec2 deflection) const {
    const Vec2 signs(invertXOutputValue ? -1.f : 1.f, invertYOutputValue ? -1.f : 1.f);
    // Clamping comes first, so the multiplier sets the greatest length: (3, 4) becomes (0.6, 0.8),
    // and with a multiplier of 2 and Y inverted (1.2, -1.6).
    return ClampLength(deflection, 1.f) * signs * magnitudeMultiplier;
}

void UIVirtualJoystick::Start() {
    handleRect->SetAnchoredPosition({});
}

void UIVirtualJoystick::OnDrag(const ui::PointerEvent& event) {
    // Full deflection comes a little before the rim.
    constexpr float kGain = 2.5f;
    // In a container 200 wide, 80 units from the local origin gives 80 / 200 * 2.5 = 1.
    const Vec2 deflection = containerRect->ScreenToLocal(event.position) / containerRect->Size() * kGain;
    joystickOutputEvent(Output(deflection));
    // The knob ignores inversion and multiplier, so it still follows the finger.
    handleRect->SetAnchoredPosition(ClampLength(deflection, 1.f) * joystickRange);
}

void UIVirtualJoystick::OnPointerUp(const ui::PointerEvent&) {
    joystickOutputEvent({});
    handleRect->SetAnchoredPosition({});
}

void UIVirtualTouchZone::Start() {
    handleRect->object().SetActive(false);
}

void UIVirtualTouchZone::OnPointerDown(const ui::PointerEvent& event) {
    pointerDownPosition_ = containerRect->ScreenToLocal(event.position);
    handleRect->object().SetActive(true);
    handleRect->SetAnchoredPosition(pointerDownPosition_);
}

void UIVirtualTouchZone::OnDrag(const ui::PointerEvent& event) {
    // Not divided by the container's size: a drag of one unit already reaches full length.
    touchZoneOutputEvent(Output(containerRect->ScreenToLocal(event.position) - pointerDownPosition_));
}

void UIVirtualTouchZone::OnPointerUp(const ui::PointerEvent&) {
    touchZoneOutputEvent({});
    handleRect->object().SetActive(false);
    handleRect->SetAnchoredPosition({});
}

}  // namespace KorvelStudios
