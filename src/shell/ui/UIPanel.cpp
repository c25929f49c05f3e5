/*
 * Open and Close set `isOpen` and the object's active state together, and first drop any pending
 * delayed hide, so that an old timer can't hide a panel that Open has just shown.
 */
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

using namespace engine;

void UIPanel::EnsureCreated() {
    // The flag is set before the hook runs, so a hook that leads back here does not start again.
    if (!std::exchange(panelCreated_, true)) OnPanelCreate();
}

void UIPanel::Open() {
    CancelCloseDelayed();
    isOpen = true;
    object().SetActive(true);
}

void UIPanel::Close() {
    CancelCloseDelayed();
    isOpen = false;
    object().SetActive(false);
}

void UIPanel::InverseOpen() {
    SetOpened(!isOpen);
}

void UIPanel::SetOpened(bool value) {
    if (std::exchange(isOpen, value) == value) return;
    value ? Open() : Close();
}

void UIPanel::CloseDelayed(int delay) {
    constexpr float kDefaultDelay = 1.5f;
    CancelCloseDelayed();
    pendingHide_ = CallAfter(delay == 0 ? kDefaultDelay : float(delay), [this] { DisableGO(); });
}

}  // namespace KorvelStudios
