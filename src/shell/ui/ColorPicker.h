#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// Picks a colour with two sliders: the hue, and one that runs from black through the pure colour (at 0.5) to white.
/// A grey mode drops the saturation; a hex field takes six digits. Any screen that edits a colour can hold one: set
/// `Color`, and listen to `OnColorChange`.
class ColorPicker : public engine::Component {
public:
    static constexpr float kPure = 0.5f;  ///< the value slider's position of the full colour

    engine::Color m_Color = engine::kWhite;
    engine::Signal<engine::Color> OnColorChange;
    engine::Ref<engine::ui::Slider> hueSlider, ValueSlider;
    engine::Ref<engine::SceneObject> resetBrightness;  ///< shown while the value slider is off its middle
    engine::Ref<engine::ui::InputField> hexcodeInput;  ///< six digits, without "#"
    engine::Ref<engine::ui::Image> bg_brightness_color;
    engine::Ref<engine::SceneObject> zeroSaturationIndication, zeroSaturationButton, SaturationLimit;
    bool IsZeroSaturation = false;
    /// Keeps the saturation at 1: the value slider then stays within 0..0.5.
    bool saturationAlwaysOn = false;

    engine::Color Color() const { return m_Color; }
    /// Raises the colour event once, and moves the controls to the colour.
    void SetColor(engine::Color color);
    float HUE() const;
    float SATURATION() const;
    float VALUE() const;

    void Refresh();
    /// After a slider moved.
    void RefreshColor();
    void SetColorByHue();
    void ToggleSaturation();
    /// Reads the hex field.
    void SetColor(const std::string& hex);
    void ResetBrightness();
    /// Moves the controls without changing the colour.
    void SetSliders_Color(engine::Color color, bool ZeroSat, float value);
    void SetColorWithoutNotify(engine::Color color);
    void RefreshSaturationButtonIcon();

private:
    void OnEnable() override;
    void ShowControls(engine::Color color, bool whiteAtEnd);
    void TintBackground();
};

}  // namespace KorvelStudios
