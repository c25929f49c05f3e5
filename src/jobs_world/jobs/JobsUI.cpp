/*
 * Passes show, hide and close requests on to the taxi and delivery screens through the first
 * JobsUI created; without one, the requests do nothing.
 */
#include "jobs_world/jobs/JobsUI.h"

#include "jobs_world/delivery/DeliveryJobUIGameplay.h"
#include "jobs_world/delivery/DeliveryJobUIManager.h"
#include "jobs_world/taxi/TaxiJobUIGameplay.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"

namespace KorvelStudios {

void JobsUI::OnCreate() {
    if (!instance) instance = this;
}

void JobsUI::SetGameplayShowOrHide(bool value) {
    if (!instance) return;
    // Delivery may be unset, and the taxi HUD is still switched.
    if (instance->delivery) instance->delivery->gameplay->object().SetActive(value);
    instance->taxi->gameplay->object().SetActive(value);
}

void JobsUI::CloseJobUI() {
    if (!instance) return;
    if (instance->delivery) instance->delivery->ClosePanels();
    instance->taxi->ClosePanels();
}

}  // namespace KorvelStudios
