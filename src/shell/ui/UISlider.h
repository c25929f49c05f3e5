#pragma once

#include "engine/ui/Forward.h"
#include "engine/ui/Slider.h"

namespace KorvelStudios {

/// A slider that writes its value into a label and reports it on release.
class UISlider : public engine::ui::Slider {
public:
    engine::Ref<engine::ui::Text> label;  ///< optional
    bool percentage = false;
    bool decimals = true;
    engine::Signal<float> onRelease;  ///< also after each step by key or gamepad

    void OnPointerUp(const engine::ui::PointerEvent& event) override;
    bool OnMove(engine::Int2 direction) override;

protected:
    void Set(float input, bool sendCallback) override;
};

/// Shows a slider's value with two decimals.
class UISliderLabel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;
    engine::Ref<UISlider> slider;  ///< the one on this object when empty

    void setText(float value);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace KorvelStudios
