#pragma once

#include <vector>

#include "engine/ui/Forward.h"
#include "progression/daily/DailyRewardsUI.h"
#include "progression/daily/TimedRewards.h"
#include "progression/daily/UIManager.h"

namespace KorvelStudios {

class TimedRewardsUIManager;

/// One reward of the choice.
class TimedRewardUI : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textQuantity, textName;
    engine::Ref<engine::ui::Image> imageReward;
    engine::Ref<engine::ui::Button> button;
    int index = 0;  ///< not read
    Reward reward;

    void Fill();
};

/// The timed reward's panel: its countdown and its claim button.
class PanelTimedRewards : public Panel {
public:
    engine::Ref<engine::SceneObject> buttonClaim;
    engine::Ref<engine::ui::Text> textInfo;
    engine::Ref<TimedRewardsUIManager> manager;

    void OnCanClaim(bool can);
    void OnTickTime();
    void OnClickClaim();
    void OnClickClose() { Close(); }
    void SetClaimable(bool can);

private:
    void OnCreate() override;
};

/// The rewards to choose from, when a timed reward has several and does not draw one.
class PanelAvailableRewards : public Panel {
public:
    engine::Ref<TimedRewardsUIManager> manager;
    engine::Ref<TimedRewardUI> timedRewardUITemplate;  ///< under the scroll view's content
    engine::Ref<engine::ui::ScrollView> scrollRect;
    std::vector<engine::Ref<TimedRewardUI>> rewardsUI;

    /// One row for each reward; nothing with fewer than two.
    void Build();
    void OnClickClose();
};

/// The popup of a timed reward, which has no calendar to bring up to date.
class PanelRewardTimedReward : public PanelReward {
public:
    engine::Ref<engine::ui::Text> textName;  ///< optional

    void ShowReward(const Reward& reward) override;
    void UpdateUI() override {}
    void Reset() override {}
};

/// Opens the timed reward's panel once the reward has read its time, and holds the choice and the popup.
class TimedRewardsUIManager : public UIManager {
public:
    engine::Ref<TimedRewards> timedRewards;
    engine::Ref<PanelTimedRewards> panelTimedRewards;
    engine::Ref<PanelAvailableRewards> panelAvailableRewards;  ///< optional

    void InitializePanels() override;
    void OnInitialize() override;
};

}  // namespace KorvelStudios
