/*
 * Fills a radar panel from the radar's tiers and its stored record, then shows it. The static call
 * goes to the main copy and does nothing without one; other copies are filled directly.
 */
#include "jobs_world/radars/SpeedRadarMapUI.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs_world/radars/SpeedRadarTrigger.h"

using namespace engine;

namespace KorvelStudios {
namespace {

void ShowTier(const Ref<ui::Text>& label, int speed, int record) {
    label->SetText(fmt::format("{} Km/h", speed));
    const Ref<Transform> check = label->transform().Parent()->Find("check");
    if (!check) return;
    // Reaching a tier exactly counts: with tiers 60, 80 and 100, a record of 80 ticks the first
    // two.
    if (const Ref<ui::Image> image = check->object().Get<ui::Image>()) image->SetEnabled(record >= speed);
}

}  // namespace

void SpeedRadarMapUI::OnCreate() {
    // Copies not marked as main stay out of the shared instance, so they can't receive its calls.
    if (isMain && !instance) instance = this;
}

void SpeedRadarMapUI::OnEnable() {
    Close();
}

void SpeedRadarMapUI::ShowSpeedRadar(const Triggers::SpeedRadarTrigger& targetRadar) {
    if (instance) instance->ShowSpeedRadarPanel(targetRadar);
}

void SpeedRadarMapUI::ShowSpeedRadarPanel(const Triggers::SpeedRadarTrigger& targetRadar) {
    const int record = targetRadar.record();
    ShowTier(easySpeedText, targetRadar.easySpeed, record);
    ShowTier(mediumSpeedText, targetRadar.mediumSpeed, record);
    ShowTier(hardSpeedText, targetRadar.hardSpeed, record);
    // A record of 0 means none yet and leaves the text blank.
    playerRecord->SetText(record > 0 ? fmt::format("{} Km/h", record) : "");
    panel->SetActive(true);
}

void SpeedRadarMapUI::Close() {
    if (panel) panel->SetActive(false);
}

bool SpeedRadarMapUI::IsShown() const {
    return panel && panel->ActiveSelf();
}

}  // namespace KorvelStudios
