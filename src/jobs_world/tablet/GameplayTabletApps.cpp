#include "jobs_world/tablet/GameplayTabletApps.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
    return Preferences::GetInt(JobsManager::kBlockNotificationsKey) == 1;
}

}  // namespace

void GameplayTabletApps::OnPanelCreate() {
    if (!instance) instance = this;
    HasNewJobAvaliable = false;
}

void GameplayTabletApps::Open() {
    UIPanel::Open();
    LoadApps();
    ShowCounts();
    object().GetInChildren<PlayerAndMoneyInfo>(Inactive::Include)->Open();
    GameUI::CheckOverlappingUI();
    UpdateNotificationButton();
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
    taxi_NotiCount = contentAppsGrid->Find("taxi/notificationsCount")->object().GetInChildren<ui::Text>();
}

void GameplayTabletApps::ShowCounts() {
    taxi_NotiCount->SetText(std::to_string(TaxiJobManager::Offers().size()));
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

}  // namespace KorvelStudios
