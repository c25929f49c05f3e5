#pragma once

#include <vector>

#include "engine/ui/Selectable.h"

namespace KorvelStudios {

class UITabGroup;

/// One of a group of which exactly one is on; without a group, a plain toggle.
class UITab : public engine::ui::Selectable, public engine::ui::IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    engine::Ref<engine::ui::Graphic> graphic;  ///< optional: visible while on
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    /// The tabs that go off report first and the one that goes on last, even if it was on already.
    engine::Signal<bool> onValueChanged;
    engine::Ref<UITabGroup> m_Group;

    bool isOn() const { return m_IsOn; }
    void Set(bool value, bool sendCallback = true);
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void PlayEffect(bool instant);
    void InternalToggle();

    void OnPointerClick(const engine::ui::PointerEvent& event) override;
    void OnSubmit() override { InternalToggle(); }

private:
    void OnEnable() override;
    void Start() override { PlayEffect(true); }

    bool m_IsOn = false;
};

class UITabGroup : public engine::Component {
public:
    std::vector<engine::Ref<UITab>> m_tabs;  ///< in the order they registered
    engine::Ref<UITab> defaultTab;
    bool resetTabsOnEnable = false;

    void RegisterTab(engine::Ref<UITab> tab);
    void ResetTabs();
    bool AnyTogglesOn() const { return bool(GetFirstActiveToggle()); }
    std::vector<engine::Ref<UITab>> ActiveToggles() const;
    engine::Ref<UITab> GetFirstActiveToggle() const;
    /// Switches the others off. Throws std::invalid_argument for a tab that is not registered.
    void NotifyToggleOn(engine::Ref<UITab> tab, bool sendCallback);
    void EnsureValidState();

private:
    void OnEnable() override;
};

}  // namespace KorvelStudios
