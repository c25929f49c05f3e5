/*
 * An on/off control whose state, indicator and change signal move together.
 */
#pragma once

#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<SceneObject> indicator;  ///< active while on
    Signal<bool> onValueChanged;

    bool IsOn() const { return on_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmit() override;

private:
    // Brings the indicator in line with the starting state without raising onValueChanged, as
    // nothing has changed yet.
    void OnCreate() override { SetIsOnWithoutNotify(on_); }

    bool on_ = false;
};

}  // namespace engine::ui
