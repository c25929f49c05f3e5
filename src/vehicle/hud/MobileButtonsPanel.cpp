/*
 * Keeps the panel's target height, the visible button and the saved preference in step. A click
 * sets a new target and saves the choice, and Update then slides the panel there.
 */
#include "vehicle/hud/MobileButtonsPanel.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"

namespace Vantor {

using namespace engine;

namespace {
constexpr std::string_view kOpenKey = "ButtonsPanelIsOpen";
}

bool MobileButtonsPanel::ButtonsPanelIsOpen() {
    return Preferences::GetInt(kOpenKey) == 1;
}
void MobileButtonsPanel::SetButtonsPanelIsOpen(bool open) {
    Preferences::SetInt(kOpenKey, open ? 1 : 0);
}

void MobileButtonsPanel::Start() {
    rect_ = ui::RectTransform::Of(object());
    for (const bool open : {true, false}) {
        (open ? OpenButton : CloseButton)->onClick.Connect(this, [this, open] {
            Show(open);
            SetButtonsPanelIsOpen(open);
        });
    }
    Show(ButtonsPanelIsOpen());
    // Jumps to the remembered place at once; only later clicks make the panel slide.
    SetY(targetY_);
}

void MobileButtonsPanel::Update() {
    const float y = rect_->AnchoredPosition().y;
    // At 1000 units a second, a frame of 0.02 s moves the panel by 20 units.
    if (y != targetY_) SetY(MoveTowards(y, targetY_, OpenCloseSpeed * Time::Delta()));
}

void MobileButtonsPanel::Show(bool open) {
    targetY_ = open ? OpenY : CloseY;
    // Just one of the two buttons shows: the one that leads to the other state.
    OpenButton->object().SetActive(!open);
    CloseButton->object().SetActive(open);
}

void MobileButtonsPanel::SetY(float y) {
    rect_->SetAnchoredPosition({rect_->AnchoredPosition().x, y});
}

}  // namespace Vantor
