/*
 * Passes requests from the rest of the game on to the delivery screens and answers whether one of
 * them covers the view. Both kinds of offer share a single list, which OpenList switches by its
 * deliveryType.
 */
#include "jobs_world/delivery/DeliveryJobUIManager.h"

#include "jobs_world/delivery/DeliveryJobUIFinish.h"
#include "jobs_world/delivery/DeliveryJobUIGameplay.h"
#include "jobs_world/delivery/DeliveryJobUIList.h"
#include "jobs_world/delivery/DeliveryJobUIPreview.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/UIPopupText.h"

namespace KorvelStudios {

void DeliveryJobUIManager::OnCreate() {
    // The first one created keeps the place; another takes it only once the reference is empty.
    if (!Instance) Instance = this;
}

bool DeliveryJobUIManager::IsOverlayUI() {
    return Instance && (Instance->finish->isOpen || Instance->list->isOpen || Instance->preview->isOpen);
}

void DeliveryJobUIManager::OpenList(bool food) {
    list->deliveryType = food ? DeliveryType::Food : DeliveryType::Object;
    // A list that is already open changes its kind in place.
    list->isOpen ? list->UpdateUI() : list->Open();
}

void DeliveryJobUIManager::OpenListFood() {
    OpenList(true);
}

void DeliveryJobUIManager::OpenListObjects() {
    OpenList(false);
}

void DeliveryJobUIManager::ShowPreview(std::shared_ptr<DeliveryJob> job) {
    preview->PreviewRoute(std::move(job));
}

void DeliveryJobUIManager::UpdateUI() {
    list->UpdateUI();
}

void DeliveryJobUIManager::ClosePanels() {
    preview->Close();
    list->Close();
    // Closed directly, not through ConfirmClose, so this does not leave the round.
    if (finish->isOpen) finish->Close();
    gameplay->SetEnableGameplayPanel(false);
    if (gameplay->popupMessageText) gameplay->popupMessageText->Disable();
    GameUI::CheckOverlappingUI();
}

}  // namespace KorvelStudios
