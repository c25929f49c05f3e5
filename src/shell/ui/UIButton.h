#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

enum class ButtonAnimationType { None, Scale, Down, OnlySfx };

/// A button that moves and sounds when it is pressed.
class UIButton : public engine::ui::Button {
public:
    engine::Ref<engine::ui::Text> label;
    ButtonAnimationType animationType = ButtonAnimationType::None;
    bool playSfx = true;
    engine::Signal<> onPointerDown, onPointerUp;
    bool selectableAnimation = false;  ///< pulses while it holds the selection

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& event) override;
    void OnSubmit() override;
    void OnSelect() override;
    void OnDeselect() override;
};

/// The press and release animations, for any transform. It remembers how far a button has sunk, so that a tap that cuts
/// the press short still ends at rest.
class UIButtonAnimated : public engine::Component {
public:
    static void AnimatePressButton(ButtonAnimationType type, engine::Transform& buttonTransform);
    static void AnimateReleaseButton(ButtonAnimationType type, engine::Transform& buttonTransform);

private:
    static void Animate(ButtonAnimationType type, engine::Transform& button, bool pressed);
    void SetDepth(float depth);

    float depth_ = 0;
};

}  // namespace KorvelStudios
