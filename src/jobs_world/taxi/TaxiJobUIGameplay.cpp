/*
 * Shows the running ride by copying its time and mood from the manager's current job at each
 * refresh. It keeps no ride data of its own, only the flag that switches the panel and the
 * refreshing together.
 */
#include "jobs_world/taxi/TaxiJobUIGameplay.h"

#include "engine/ui/Text.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "shell/ui/UIFormatStringHelper.h"
#include "shell/ui/UIPopupText.h"

namespace KorvelStudios {

void TaxiJobUIGameplay::OnCreate() {
    instance = this;
    mainPanel->SetActive(IsEnabled);
}

void TaxiJobUIGameplay::SetEnableGameplayPanel(bool value) {
    IsEnabled = value;
    mainPanel->SetActive(value);
    Refresh();
}

void TaxiJobUIGameplay::Refresh() {
    const auto manager = TaxiJobManager::Instance();
    // The current job stays set after its ride, so the flag is what keeps a finished ride from
    // being drawn.
    if (!IsEnabled || !manager || !manager->currentJob) return;
    player_timer->SetText(UIFormatStringHelper::FormatTimer(manager->currentJob->GameplayInfo.PLAYER_TIME));
    passengerEmotion.Show(manager->currentJob->Mood());
}

void TaxiJobUIGameplay::Say(std::string_view message) {
    if (popupMessageText) popupMessageText->ShowPopupText(message);
}

void TaxiJobUIGameplay::SayAndHide(std::string_view message) {
    Say(message);
    SetEnableGameplayPanel(false);
}

}  // namespace KorvelStudios
