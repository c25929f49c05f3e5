/*
 * Shows the number of open offers beside each job app and opens the app's list unless the player
 * is already on a job. Opening the tablet finds the labels and fills them in, and each update
 * fills them again, so the numbers follow offers that come and go. The switch for banners is kept
 * in the preferences under a key of JobsManager, and the button's mark is redrawn from there.
 */
#include "jobs_world/tablet/GameplayTabletApps.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/delivery/DeliveryJobUIManager.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/PlayerAndMoneyInfo.h"
#include "shell/ui/UIDialog.h"

using namespace engine;

namespace KorvelStudios {
namespace {

bool BannersBlocked() {
    // Only a stored 1 blocks the banners.
    return Preferences::GetInt(JobsManager::kBlockNotificationsKey) == 1;
}

}  // namespace

void GameplayTabletApps::OnPanelCreate() {
    if (!instance) instance = this;
    HasNewJobAvaliable = false;
}

void GameplayTabletApps::Open() {
    UIPanel::Open();
    // The labels must be found before ShowCounts can write to them.
    LoadApps();
    ShowCounts();
    object().GetInChildren<PlayerAndMoneyInfo>(Inactive::Include)->Open();
    GameUI::CheckOverlappingUI();
    UpdateNotificationButton();
    // Opening the tablet counts as having seen the offers.
    HasNewJobAvaliable = false;
}

void GameplayTabletApps::Close() {
    UIPanel::Close();
    GameUI::CheckOverlappingUI();
}

void GameplayTabletApps::CloseTablet() {
    if (instance) instance->Close();
}

void GameplayTabletApps::LoadApps() {
    const auto count = [this](std::string_view app) -> Ref<ui::Text> {
        // An app without a badge yields a null label, which ShowCounts passes over.
        const Ref<Transform> badge = contentAppsGrid->Find(std::string(app) + "/notificationsCount");
        return badge ? badge->object().GetInChildren<ui::Text>() : nullptr;
    };
    taxi_NotiCount = count("taxi");
    food_NotiCount = count("food");
    obj_NotiCount = count("entregas");
}

void GameplayTabletApps::ShowCounts() {
    const auto show = [](const Ref<ui::Text>& label, std::size_t offers) {
        if (label) label->SetText(std::to_string(offers));
    };
    // Without a taxi manager the span of offers is empty, so the badge reads 0.
    show(taxi_NotiCount, TaxiJobManager::Offers().size());
    show(food_NotiCount, DeliveryJobManager::Offers(DeliveryType::Food).size());
    show(obj_NotiCount, DeliveryJobManager::Offers(DeliveryType::Object).size());
}

void GameplayTabletApps::TurnNotificationsBlock() {
    Preferences::SetInt(JobsManager::kBlockNotificationsKey, BannersBlocked() ? 0 : 1);
    UpdateNotificationButton();
}

void GameplayTabletApps::UpdateNotificationButton() {
    blockNotificationButton->transform().Find("ison")->object().Get<ui::Image>()->SetEnabled(BannersBlocked());
}

bool GameplayTabletApps::PlayerIsWorking() {
    if (!JobsManager::IsWorking()) return false;
    UIDialog::RequestShowDialog("Atenção", "Você não pode fazer isto enquanto estiver em um trabalho");
    return true;
}

void GameplayTabletApps::Taxi() {
    if (!PlayerIsWorking()) TaxiJobUIManager::Instance->OpenList();
}

void GameplayTabletApps::FastFood() {
    // The job test comes first, so the dialog appears even where there is no delivery UI to open.
    if (!PlayerIsWorking() && DeliveryJobUIManager::Instance) DeliveryJobUIManager::Instance->OpenListFood();
}

void GameplayTabletApps::Entregas() {
    if (!PlayerIsWorking() && DeliveryJobUIManager::Instance) DeliveryJobUIManager::Instance->OpenListObjects();
}

}  // namespace KorvelStudios
