/*
 * Lays out the colour picker and stores its controls in the picker's fields. The slider callbacks
 * ignore the value they are passed and call the picker, which holds references to both sliders.
 * The tracks are shaded by stacked layers, so the order of siblings decides what can be seen.
 */
#include "content/ui/ColorPickerLook.h"

#include <functional>

#include "engine/ui/InputField.h"
#include "shell/ui/ColorPicker.h"
#include "shell/ui/UISlider.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

constexpr float kGradientSteps = 24;

/// Plates that shade a slider's track from one colour to another, behind its handle.
void ShadeTrack(Widget track, const std::function<Color(float)>& colorAt) {
    const Widget shades = track.Row("shades", 0.f).Fill().Stretch().Clip(kRound);
    shades.object().transform().SetAsFirstSibling();
    // Each plate takes the colour at its middle: with 24 steps the first samples 0.5 / 24 = 0.02
    // and the last 23.5 / 24 = 0.98.
    for (int step = 0; step < int(kGradientSteps); ++step)
        shades.Panel("shade", colorAt((float(step) + 0.5f) / kGradientSteps)).Grow();
}

Widget ColorSlider(Widget parent, std::string name) {
    const Widget slider = parent.Slider(std::move(name));
    const Widget track = slider.Child("track").Height(20);
    // A visible fill would cover the shading, so it is made clear.
    track.Child("fill").Tint(kClear);
    return slider;
}

}  // namespace

void BuildColorPicker(Widget card, ColorPicker& picker) {
    const Widget tile = card.Tile("picker");
    tile.Label("Tom", Type::Overline);
    const Widget hue = ColorSlider(tile, "hue");
    ShadeTrack(hue.Child("track"), [](float t) { return Color::FromHsv(t, 1.f, 1.f); });
    picker.hueSlider = hue.As<UISlider>();
    picker.hueSlider->onValueChanged.Connect(picker, [&picker](float) { picker.SetColorByHue(); });

    const Widget brightness = tile.Row("brightness");
    brightness.Label("Brilho", Type::Overline).Grow();
    const Widget value = ColorSlider(tile, "value");
    const Widget track = value.Child("track");
    picker.bg_brightness_color = track.Panel("pure", kWhite, kRound).Fill();
    // ShadeTrack puts its plates first, which pushes this panel to index 1. Moving the shades back
    // to 1 leaves the pure colour at the bottom, where it shows through their transparent middle.
    picker.bg_brightness_color->transform().SetAsFirstSibling();
    // Black fades into the pure colour, which fades into white.
    ShadeTrack(track,
               [](float t) { return t < 0.5f ? kBlack.WithAlpha(1.f - 2.f * t) : kWhite.WithAlpha(2.f * t - 1.f); });
    track.Child("shades").object().transform().SetSiblingIndex(1);
    picker.SaturationLimit =
        track.Panel("limit", Colors().page.WithAlpha(0.7f), kRound).Fill({0.f, 0.f, 0.f, 0.f}).object();
    // Covers the right half of the track, the part that runs from the pure colour to white. At
    // index 2 it lies over the shades.
    picker.SaturationLimit->Get<ui::RectTransform>()->SetAnchors({0.5f, 0.f}, {1.f, 1.f});
    picker.SaturationLimit->transform().SetSiblingIndex(2);
    picker.ValueSlider = value.As<UISlider>();
    picker.ValueSlider->onValueChanged.Connect(picker, [&picker](float) { picker.RefreshColor(); });

    const Widget row = tile.Row("code");
    row.Label("#", Type::Heading);
    const Widget field = row.Field("hex", "RRGGBB", 6).Grow();
    picker.hexcodeInput = field.As<ui::InputField>();
    // The code is applied when editing ends, so a half-typed one does not reach the picker.
    picker.hexcodeInput->onEndEdit.Connect(picker, [&picker](const std::string& text) { picker.SetColor(text); });
    const Widget grey = row.IconButton("grey", "tonality").OnClick(picker, &ColorPicker::ToggleSaturation);
    picker.zeroSaturationButton = grey;
    picker.zeroSaturationIndication = grey.Badge("on", "").Pin(kTopRight, {-4.f, -4.f});
    picker.resetBrightness = brightness.Button("reset", "Cor pura", Look::Quiet, "restart_alt")
                                 .OnClick(picker, &ColorPicker::ResetBrightness);
}

}  // namespace content
