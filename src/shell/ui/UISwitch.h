/*
 * Clicks and submits both go through InternalToggle, which flips the state only while the control
 * is interactable; code that calls Set directly is not held to that.
 */
#pragma once

#include "engine/ui/Selectable.h"

namespace KorvelStudios {

/// On or off. It tells nobody: screens read it when they save.
class UISwitch : public engine::ui::Selectable, public engine::ui::IPointerClickHandler {
public:
    engine::Ref<engine::SceneObject> OnIndicator;
    engine::Signal<bool> OnChangeState;
    engine::Signal<> OnState, OffState;

    bool isOn() const { return m_IsOn; }
    void Set(bool value, bool sendCallback = true);
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void PlayEffect(bool instant);
    void InternalToggle();

    void OnPointerClick(const engine::ui::PointerEvent&) override { InternalToggle(); }
    void OnSubmit() override { InternalToggle(); }

private:
    // Written only by Set, which also updates the indicator, so change it there.
    bool m_IsOn = false;
};

}  // namespace KorvelStudios
