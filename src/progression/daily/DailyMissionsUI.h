#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Forward.h"
#include "progression/daily/DailyMissions.h"
#include "progression/daily/UIManager.h"

namespace KorvelStudios {

class DailyMissionsUIManager;

/// The active mission's panel: the day's count, the mission with its progress, and what it pays.
class PanelDailyMissions : public Panel {
public:
    engine::Ref<DailyMissionsUIManager> manager;
    engine::Ref<engine::ui::Text> textHeader, textMissionDescription, textRewardQuantity;
    engine::Ref<engine::ui::Image> imageReward, imageBackground;
    engine::Ref<engine::SceneObject> buttonClaim;  ///< optional: shown while the mission waits to be claimed
    engine::Color colorMissionComplete = engine::kWhite;
    engine::Color colorNormal = engine::kWhite;  ///< the background otherwise

    /// False, and nothing changes, when there is no active mission.
    bool Fill();
    void OnCompleteMissionStep(const MissionProgress& mission, double amount);
    void OnClaimReward(const Reward& reward);
    void OnClickClaim();

private:
    DailyMissions* Missions() const;
};

/// Opens the missions' panel on the active mission once the day's missions are known.
class DailyMissionsUIManager : public UIManager {
public:
    engine::Ref<DailyMissions> dailyMissions;
    engine::Ref<PanelDailyMissions> panelDailyMissions;

    void InitializePanels() override;
    void OnInitialize() override;
};

}  // namespace KorvelStudios
