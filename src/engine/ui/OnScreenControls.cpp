/*
 * Turns drags into axis values for OnScreenInput: a pad nudges its axes by each movement, while a
 * stick holds its deflection until release or disabling.
 */
#include "engine/ui/OnScreenControls.h"

#include "engine/input/OnScreenInput.h"

namespace engine::ui {

void AxisPad::OnDrag(const PointerEvent& event) {
    // Converting both points before subtracting gives the movement in the pad's own units.
    const Vec2 moved = rect().ScreenToLocal(event.position) - rect().ScreenToLocal(event.position - event.delta);
    OnScreenInput::NudgeAxis(xAxis, moved.x * sensitivity);
    OnScreenInput::NudgeAxis(yAxis, moved.y * sensitivity);
}

void AxisStick::OnDrag(const PointerEvent& event) {
    Deflect(ClampLength(rect().ScreenToLocal(event.position) - rect().LocalRect().Center(), radius));
}

void AxisStick::OnDisable() {
    Element::OnDisable();
    // Otherwise the axes would stay deflected.
    Deflect({});
}

void AxisStick::Deflect(Vec2 offset) {
    OnScreenInput::SetAxis(this, xAxis, offset.x / radius);
    OnScreenInput::SetAxis(this, yAxis, offset.y / radius);
    if (knob) knob->SetAnchoredPosition(offset);
}

}  // namespace engine::ui
