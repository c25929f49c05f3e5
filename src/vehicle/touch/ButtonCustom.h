#pragma once

#include "engine/ui/Button.h"

namespace Vantor {

/// A button to hold, such as a pedal. Switching it off lets go of it.
class ButtonCustom final : public engine::ui::Button {
public:
    engine::Signal<> OnPointerEnterAction, OnPointerExitAction, OnPointerDownAction, OnPointerUpAction;

    bool PointerEnter() const { return pointerEnter_; }
    bool Pressed() const { return held_; }

    void OnPointerEnter(const engine::ui::PointerEvent& event) override;
    void OnPointerExit(const engine::ui::PointerEvent& event) override;
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& event) override;

private:
    void OnDisable() override;
    void LetGo();
    void Leave();

    bool pointerEnter_ = false;
    bool held_ = false;
};

}  // namespace Vantor
