/*
 * Holds the way in to the taxi screens and passes calls on to them or to the job manager.
 */
#include "jobs_world/taxi/TaxiJobUIManager.h"

#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiJobUIFinishPanel.h"
#include "jobs_world/taxi/TaxiJobUIGameplay.h"
#include "jobs_world/taxi/TaxiJobUIList.h"
#include "jobs_world/taxi/TaxiJobUIRoutePreview.h"
#include "shell/ui/UIPopupText.h"

namespace KorvelStudios {

void TaxiJobUIManager::OnCreate() {
    // The first one created keeps the place; another does not replace it while it is set.
    if (!Instance) Instance = this;
}

bool TaxiJobUIManager::isOverlayUI() {
    // The gameplay HUD is left out, so a running ride alone does not count as an overlay.
    return Instance && (Instance->list->isOpen || Instance->finishPanel->isOpen || Instance->preview->isOpen);
}

void TaxiJobUIManager::OpenList() {
    if (!JobsManager::IsWorking()) list->Open();
}

void TaxiJobUIManager::UpdateUI() {
    list->UpdateUI();
}

void TaxiJobUIManager::AddTaxiJob() {
    if (const auto manager = TaxiJobManager::Instance()) manager->CREATE_TAXI_JOB_ROUTE();
}

void TaxiJobUIManager::ClosePanels() {
    gameplay->SetEnableGameplayPanel(false);
    if (gameplay->popupMessageText) gameplay->popupMessageText->Disable();
    list->Close();
    // This only hides the receipt. The call that ends the job is in the panel's ConfirmClose.
    finishPanel->Close();
    preview->Close();
}

}  // namespace KorvelStudios
