/*
 * Stores the state and shows or hides the indicator to match, but only when Set really changes the
 * state.
 */
#include "shell/ui/UISwitch.h"

namespace KorvelStudios {

using namespace engine;

void UISwitch::Set(bool value, bool) {
    if (std::exchange(m_IsOn, value) != value) PlayEffect(true);
}

void UISwitch::PlayEffect(bool) {
    if (OnIndicator) OnIndicator->SetActive(m_IsOn);
}

void UISwitch::InternalToggle() {
    if (IsInteractable()) Set(!m_IsOn);
}

}  // namespace KorvelStudios
