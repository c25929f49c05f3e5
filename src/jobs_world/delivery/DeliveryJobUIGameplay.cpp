/*
 * Drives the HUD of a round from the manager's currentJob. SetEnableGameplayPanel switches the
 * panel and the title for the kind of job, and Refresh rewrites the time and the stop count on
 * every Update.
 */
#include "jobs_world/delivery/DeliveryJobUIGameplay.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "shell/ui/UIFormatStringHelper.h"
#include "shell/ui/UIPopupText.h"

using namespace engine;

namespace KorvelStudios {

// Brings the panel in line with IsEnabled, whatever state the scene gave it.
void DeliveryJobUIGameplay::OnCreate() {
    mainPanel->SetActive(IsEnabled);
}

void DeliveryJobUIGameplay::SetEnableGameplayPanel(bool value) {
    IsEnabled = value;
    mainPanel->SetActive(value);
    const Ref<DeliveryJobManager> manager = DeliveryJobManager::Instance;
    // Without a round there is no kind to choose by, so both titles keep their state.
    if (manager && manager->currentJob) {
        const bool food = manager->currentJob->deliveryType == DeliveryType::Food;
        foodTitle->SetActive(value && food);
        objectTitle->SetActive(value && !food);
    }
    Refresh();
}

// Also runs for a hidden panel while the job is working, so its texts are current when it appears.
void DeliveryJobUIGameplay::Refresh() {
    const Ref<DeliveryJobManager> manager = DeliveryJobManager::Instance;
    // Nothing to show before the first round of the scene was accepted.
    if (!manager || !manager->currentJob || !(IsEnabled || manager->IsWorking())) return;
    const DeliveryJob& round = *manager->currentJob;
    playerTime->SetText(UIFormatStringHelper::FormatTimer(round.GameplayInfo.PLAYER_TIME));
    deliveredCount->SetText(
        fmt::format("{} / {}", round.GameplayInfo.CHECKPOINTS_COMPLETED, round.ALL_Checkpoints.size()));
}

void DeliveryJobUIGameplay::Say(std::string_view message) {
    if (popupMessageText) popupMessageText->ShowPopupText(message);
}

}  // namespace KorvelStudios
