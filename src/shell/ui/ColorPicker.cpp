/*
 * Turns two sliders and a hex field into one colour, and back again. After a slider moves,
 * RefreshColor builds m_Color from the controls; a colour that is set or typed goes the other way,
 * through Refresh and ShowControls. IsZeroSaturation is held apart from the sliders, because their
 * positions alone cannot tell grey mode from a full colour. The controls are mostly placed with
 * the WithoutNotify setters, so that showing a colour is not taken for an edit.
 */
#include "shell/ui/ColorPicker.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace KorvelStudios {

using namespace engine;

void ColorPicker::OnEnable() {
    Refresh();
}

void ColorPicker::SetColor(engine::Color color) {
    m_Color = color;
    Refresh();
}

float ColorPicker::HUE() const {
    return hueSlider->Value();
}

float ColorPicker::SATURATION() const {
    const float value = ValueSlider->Value();
    return value <= kPure ? 1.f : Clamp(2.f - 2.f * value, 0.f, 1.f);
}

float ColorPicker::VALUE() const {
    const float value = ValueSlider->Value();
    return value >= kPure ? 1.f : Clamp(2.f * value, 0.f, 1.f);
}

void ColorPicker::Refresh() {
    // Listeners run before the controls move, so HUE() called from one still reads the old slider
    // position.
    OnColorChange(m_Color);
    const Vec3 hsv = m_Color.ToHsv();
    Log::Info("H = {} S = {} V = {}", hsv.x, hsv.y, hsv.z);
    ShowControls(m_Color, false);
    if (hexcodeInput) hexcodeInput->SetTextWithoutNotify(m_Color.ToHtmlRgb());
}

void ColorPicker::SetColorWithoutNotify(engine::Color color) {
    m_Color = color;
    ShowControls(color, true);
}

/// Pure white sits at the slider's middle in grey mode, unless `whiteAtEnd` puts it at the white end.
void ColorPicker::ShowControls(engine::Color color, bool whiteAtEnd) {
    const Vec3 hsv = color.ToHsv();
    const float s = Clamp01(hsv.y), v = Clamp01(hsv.z);
    hueSlider->SetValueWithoutNotify(hsv.x);
    IsZeroSaturation = hsv.y == 0.f;
    const bool atWhiteSide = v >= 1.f && (whiteAtEnd || s != 0.f);
    // Inverse of SATURATION() and VALUE(): s = 0.4 at full brightness lands on 0.8, and v = 0.6
    // lands on 0.3. With both s and v below 1 the position holds v alone; m_Color keeps the exact
    // colour until RefreshColor rebuilds it.
    ValueSlider->SetValueWithoutNotify(atWhiteSide ? 1.f - 0.5f * s : 0.5f * v);
    RefreshSaturationButtonIcon();
    TintBackground();
}

void ColorPicker::RefreshColor() {
    if (resetBrightness) resetBrightness->SetActive(ValueSlider->Value() != kPure);
    // The upper half trades saturation for white, which means nothing while the saturation is
    // fixed, so the slider is held at the middle.
    if ((IsZeroSaturation || saturationAlwaysOn) && ValueSlider->Value() > kPure)
        ValueSlider->SetValueWithoutNotify(kPure);
    const float saturation = saturationAlwaysOn ? 1.f : IsZeroSaturation ? 0.f : SATURATION();
    const float brightness = Clamp(2.f * ValueSlider->Value(), 0.f, 1.f);
    m_Color = engine::Color::FromHsv(hueSlider->Value(), saturation, brightness).WithAlpha(1.f);
    OnColorChange(m_Color);
    if (hexcodeInput) hexcodeInput->SetTextWithoutNotify(m_Color.ToHtmlRgb());
    TintBackground();
}

void ColorPicker::SetColorByHue() {
    // Grey mode has to end before RefreshColor runs, or the new hue would be multiplied by a
    // saturation of 0.
    IsZeroSaturation = false;
    RefreshSaturationButtonIcon();
    RefreshColor();
}

void ColorPicker::ToggleSaturation() {
    IsZeroSaturation = !IsZeroSaturation;
    RefreshSaturationButtonIcon();
    RefreshColor();
}

void ColorPicker::ResetBrightness() {
    // Uses the notifying setter, since nothing here recomputes the colour: that is left to whoever
    // listens to the slider.
    ValueSlider->SetValue(kPure);
}

void ColorPicker::SetColor(const std::string& /*hex*/) {
    if (!hexcodeInput) return;
    std::string text = hexcodeInput->GetText();
    // A pasted "#FF8800" becomes "FF8800", so exactly one "#" precedes the digits when they are
    // parsed. Text that does not parse gives kClear, which is also sent to the listeners.
    std::erase(text, '#');
    hexcodeInput->SetTextWithoutNotify(text);
    m_Color = engine::Color::FromHtml("#" + text).value_or(kClear);
    Refresh();
}

// `value` is a raw slider position, not a brightness. m_Color stays as it was until the next
// RefreshColor.
void ColorPicker::SetSliders_Color(engine::Color color, bool ZeroSat, float value) {
    const Vec3 hsv = color.ToHsv();
    hueSlider->SetValueWithoutNotify(hsv.x);
    IsZeroSaturation = hsv.y == 0.f || ZeroSat;
    ValueSlider->SetValueWithoutNotify(value);
    RefreshSaturationButtonIcon();
    TintBackground();
}

void ColorPicker::RefreshSaturationButtonIcon() {
    if (zeroSaturationButton) zeroSaturationButton->SetActive(true);
    if (zeroSaturationIndication) zeroSaturationIndication->SetActive(IsZeroSaturation);
    if (SaturationLimit) SaturationLimit->SetActive(IsZeroSaturation || saturationAlwaysOn);
}

void ColorPicker::TintBackground() {
    if (bg_brightness_color)
        bg_brightness_color->SetColor(engine::Color::FromHsv(hueSlider->Value(), IsZeroSaturation ? 0.f : 1.f, 1.f));
}

}  // namespace KorvelStudios
