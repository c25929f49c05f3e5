/*
 * Keeps one tab of a group on. A tab's Set stores its new state and then calls the group's
 * NotifyToggleOn, which calls Set(false) on the others, so the two classes re-enter each other and
 * the order of steps matters. Tabs join the group when enabled and stay listed when disabled.
 */
#include "shell/ui/UITab.h"

#include <stdexcept>

#include "engine/core/Tween.h"

namespace KorvelStudios {

using namespace engine;

void UITab::Set(bool value, bool sendCallback) {
    if (std::exchange(m_IsOn, value) == value) return;
    // Runs when this tab goes on, or goes off with no other on, in which case it is put back on.
    // If A is on and B is set, B's flag is already true when A's nested Set(false) asks the group,
    // so A stays off and reports before B.
    if (m_Group && m_Group->ActiveAndEnabled() && ActiveAndEnabled() && (m_IsOn || !m_Group->AnyTogglesOn())) {
        m_IsOn = true;
        m_Group->NotifyToggleOn(this, sendCallback);
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged(m_IsOn);
}

void UITab::PlayEffect(bool instant) {
    if (!graphic) return;
    const float alpha = m_IsOn ? 1.f : 0.f;
    // A fade still running would go on changing the alpha set below.
    Tween::KillAll(graphic);
    if (instant) {
        graphic->SetAlpha(alpha);
    } else {
        Tween::Fade(graphic, alpha, 0.1f);
    }
}

void UITab::InternalToggle() {
    if (IsInteractable()) Set(!m_IsOn);
}

void UITab::OnPointerClick(const ui::PointerEvent& event) {
    if (event.button == ui::PointerButton::Left) InternalToggle();
}

void UITab::OnEnable() {
    Selectable::OnEnable();
    if (m_Group) m_Group->RegisterTab(this);
    PlayEffect(true);
}

void UITabGroup::OnEnable() {
    RegisterTab(defaultTab);
    if (resetTabsOnEnable) ResetTabs();
    EnsureValidState();
}

void UITabGroup::RegisterTab(Ref<UITab> tab) {
    if (tab && std::ranges::count(m_tabs, tab) == 0) m_tabs.push_back(tab);
}

void UITabGroup::ResetTabs() {
    // Loops over a copy, since handlers called by Set may register tabs. In an active group the
    // only tab that is on comes straight back on here, and goes off when the default is set.
    for (const Ref<UITab>& tab : std::vector(m_tabs))
        if (tab) tab->Set(false);
    if (defaultTab) defaultTab->Set(true);
}

std::vector<Ref<UITab>> UITabGroup::ActiveToggles() const {
    std::vector<Ref<UITab>> on;
    std::ranges::copy_if(m_tabs, std::back_inserter(on), [](const Ref<UITab>& tab) { return tab && tab->isOn(); });
    return on;
}

Ref<UITab> UITabGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void UITabGroup::NotifyToggleOn(Ref<UITab> tab, bool sendCallback) {
    if (!tab || std::ranges::count(m_tabs, tab) == 0) {
        throw std::invalid_argument(
            fmt::format("Toggle {0} is not part of ToggleGroup {1}", tab ? tab->object().Name() : "", object().Name()));
    }
    for (const Ref<UITab>& other : std::vector(m_tabs))
        if (other && other != tab) other->Set(false, sendCallback);
}

void UITabGroup::EnsureValidState() {
    if (!AnyTogglesOn() && !m_tabs.empty() && defaultTab) {
        defaultTab->Set(true);
        // Set skips the group while either of them is inactive, so the others are switched off
        // here as well. The default must be registered by now, which OnEnable sees to.
        NotifyToggleOn(defaultTab, true);
    }
    const auto on = ActiveToggles();
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->Set(false);
}

}  // namespace KorvelStudios
