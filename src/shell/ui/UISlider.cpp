/*
 * Adds a text readout and a release signal to the base slider, and a separate label component that
 * follows a slider's change signal while it is enabled.
 */
#include "shell/ui/UISlider.h"

#include "engine/data/Format.h"
#include "engine/ui/Text.h"

namespace KorvelStudios {

using namespace engine;

void UISlider::OnPointerUp(const ui::PointerEvent& event) {
    Slider::OnPointerUp(event);
    onRelease(Value());
}

bool UISlider::OnMove(Int2 direction) {
    const bool stepped = Slider::OnMove(direction);
    if (stepped) onRelease(Value());
    return stepped;
}

void UISlider::Set(float input, bool sendCallback) {
    Slider::Set(input, sendCallback);
    if (!label) return;
    // Read after the base Set, so this is the value the slider accepted. Halfway along with
    // `percentage` on it gives "50.00%", or "50%" without decimals.
    const float shown = percentage ? NormalizedValue() * 100.f : Value();
    label->SetText(FormatNumber(shown, decimals ? "0.00" : "0") + (percentage ? "%" : ""));
}

void UISliderLabel::setText(float value) {
    if (label) label->SetText(FormatNumber(value, "0.00"));
}

void UISliderLabel::OnEnable() {
    if (!slider) slider = object().Get<UISlider>();
    if (!slider) return;
    slider->onValueChanged.Connect(this, &UISliderLabel::setText);
    // Changes made while this was disabled were not heard, so the current value is written at
    // once.
    setText(slider->Value());
}

void UISliderLabel::OnDisable() {
    if (slider) slider->onValueChanged.Disconnect(this);
}

}  // namespace KorvelStudios
