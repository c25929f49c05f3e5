#include "jobs_world/jobs/JobsUI.h"

#include "jobs_world/taxi/TaxiJobUIGameplay.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"

namespace KorvelStudios {

void JobsUI::OnCreate() {
    if (!instance) instance = this;
}

void JobsUI::SetGameplayShowOrHide(bool value) {
    if (instance) instance->taxi->gameplay->object().SetActive(value);
}

void JobsUI::CloseJobUI() {
    if (instance) instance->taxi->ClosePanels();
}

}  // namespace KorvelStudios
