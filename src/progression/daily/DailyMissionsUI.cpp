/*
 * Shows the active daily mission in a panel and passes the claim button on to the missions
 * component. The manager opens or closes the panel when the missions are initialized; after that,
 * progress and claim signals refill it. Fill reads the current state afresh each time and keeps
 * none, and its false result is what closes the panel.
 */
#include "progression/daily/DailyMissionsUI.h"

#include <fmt/format.h>

#include "engine/data/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace KorvelStudios {

DailyMissions* PanelDailyMissions::Missions() const {
    return manager && manager->dailyMissions ? &*manager->dailyMissions : nullptr;
}

// The header counts from one: with one mission claimed and five defined it reads "Daily 2/5".
bool PanelDailyMissions::Fill() {
    DailyMissions* missions = Missions();
    const MissionProgress* active = missions ? missions->GetActiveMissionProgress() : nullptr;
    const Mission* mission = active ? missions->GetMission(active->missionId) : nullptr;
    if (!mission) return false;
    // The count of every defined mission, not of the day's.
    textHeader->SetText(
        fmt::format("Daily {}/{}", missions->GetCompletedMissionsCount() + 1, missions->missions.size()));
    textMissionDescription->SetText(fmt::format("{} {}/{}", mission->description,
                                                FormatNumber(active->progress, mission->progressFormat),
                                                FormatNumber(mission->quantity, mission->progressFormat)));
    if (const Reward* reward = missions->GetReward(active->rewardId)) {
        imageReward->SetSprite(reward->sprite);
        textRewardQuantity->SetText(fmt::format("{}", reward->quantity));
    }
    const bool ready = active->isCompleted && !active->isClaimed;
    imageBackground->SetColor(ready ? colorMissionComplete : colorNormal);
    if (buttonClaim) buttonClaim->SetActive(ready);
    return true;
}

void PanelDailyMissions::OnCompleteMissionStep(const MissionProgress& mission, double) {
    DailyMissions* missions = Missions();
    const MissionProgress* active = missions ? missions->GetActiveMissionProgress() : nullptr;
    // A report on another mission leaves the panel alone. After an automatic claim the active
    // mission has already moved on, so the finished one ends here too.
    if (!active || active->missionId != mission.missionId) return;
    if (mission.isCompleted && !missions->claimAutomatically) imageBackground->SetColor(colorMissionComplete);
    Fill();
}

// ClaimReward picks the next mission before it signals, so this shows that one, or closes the
// panel after the day's last claim.
void PanelDailyMissions::OnClaimReward(const Reward&) {
    if (!Fill()) Close();
}

void PanelDailyMissions::OnClickClaim() {
    DailyMissions* missions = Missions();
    if (const MissionProgress* active = missions ? missions->GetActiveMissionProgress() : nullptr)
        missions->ClaimReward(active->missionId);
}

void DailyMissionsUIManager::InitializePanels() {
    if (panelDailyMissions) panelDailyMissions->Close();
}

void DailyMissionsUIManager::OnInitialize() {
    if (!panelDailyMissions) return;
    // Has to come before Fill, which reaches the missions through the manager and would otherwise
    // find none.
    panelDailyMissions->manager = this;
    if (panelDailyMissions->Fill()) {
        panelDailyMissions->Open();
    } else {
        panelDailyMissions->Close();
    }
}

}  // namespace KorvelStudios
