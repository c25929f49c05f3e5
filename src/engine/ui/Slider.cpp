/*
 * Holds a clamped value and shows it by moving the anchors of the fill and the handle. Pointer,
 * arrow keys and setters all meet in Set, which alone writes the value and sends the callback.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    Set(value_, false);
}

void Slider::Set(float input, bool sendCallback) {
    // NaN never equals itself, so once stored it would count as a change at every call.
    if (std::isnan(input)) input = min_;
    const float value = Clamp(wholeNumbers ? std::round(input) : input, min_, max_);
    const bool changed = std::exchange(value_, value) != value;

    const int axis = vertical ? 1 : 0;
    const auto moved = [&](Vec2 anchor, float to) { return anchor[axis] = to, anchor; };
    // Done even when the value stays the same, because SetRange may have changed its normalized
    // place.
    if (fill) fill->SetAnchors(moved(fill->AnchorMin(), 0.f), moved(fill->AnchorMax(), NormalizedValue()));
    if (handle)
        handle->SetAnchors(moved(handle->AnchorMin(), NormalizedValue()),
                           moved(handle->AnchorMax(), NormalizedValue()));
    if (changed && sendCallback) onValueChanged(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !IsInteractable()) return;
    // The handle's anchors are relative to its parent, so the pointer is measured against that
    // parent.
    const RectTransform& track = handle ? RectTransform::Of(handle->transform().Parent()->object()) : rect();
    const Rect area = track.LocalRect();
    const int axis = vertical ? 1 : 0;
    SetValue(
        Lerp(min_, max_, InverseLerp(area.Min()[axis], area.Max()[axis], track.ScreenToLocal(event.position)[axis])));
}

bool Slider::OnMove(Int2 direction) {
    constexpr float kSteps = 20.f;
    const int way = vertical ? direction.y : direction.x;
    if (way == 0) return false;
    const float step = (max_ - min_) / kSteps;
    // Whole numbers need a step of at least 1: with 0.5, going down from 3 gives 2.5, which rounds
    // back to 3.
    SetValue(value_ + float(way) * (wholeNumbers ? std::max(step, 1.f) : step));
    return true;
}

}  // namespace engine::ui
