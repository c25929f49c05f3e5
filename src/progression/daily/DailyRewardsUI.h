#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Forward.h"
#include "progression/daily/DailyRewards.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

/// One day of the calendar.
class DailyRewardUI : public engine::Component {
public:
    enum class DailyRewardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

    bool showRewardName = true;
    engine::Ref<engine::ui::Text> textDay, textReward;
    engine::Ref<engine::ui::Image> imageRewardBackground, imageReward;
    engine::Color colorClaim = engine::kWhite, colorUnclaimed = engine::kWhite;
    engine::Ref<engine::SceneObject> claimedCheck;  ///< optional
    int day = 0;
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

    void Initialize();
    void Refresh();

private:
    void OnCreate() override;
};

/// The calendar: its days, the claim button and the countdown to the next day.
class PanelDailyRewards : public UIPanel {
public:
    engine::Ref<DailyRewardUI> dailyRewardUITemplate;  ///< inactive, under the scroll view's content
    engine::Ref<engine::SceneObject> buttonClaim, buttonClose;
    engine::Ref<engine::ui::Text> textTimeDue;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<DailyRewards> rewards;
    bool readyToClaim = false;
    std::vector<engine::Ref<DailyRewardUI>> dailyRewardsUI;

    void Initialize() override;
    void UpdateUI() override;
    void Open() override;
    void Close() override;

    void OnClickClaim();
    void OnTickTime(engine::DateTime, float) { CheckTimeDifference(); }
    void CheckTimeDifference();
    void SnapToReward();

private:
    void Start() override;
    void DestroyCells();
};

/// The popup that shows what was won.
class PanelReward : public UIPanel {
public:
    engine::Ref<engine::ui::Text> textReward;
    engine::Ref<engine::ui::Image> imageReward;
    engine::Ref<engine::ui::Burst> burst;  ///< optional: coins as it opens

    virtual void ShowReward(const Reward& reward);
    virtual void Reset() = 0;
};

class PanelRewardDailyReward : public PanelReward {
public:
    engine::Ref<PanelDailyRewards> calendar;

    void UpdateUI() override;
    void Close() override;
    void Reset() override;
};

/// Shows the calendar over the main menu when a day can be claimed, and pays what is claimed.
class DailyRewardsUIManager : public engine::Component {
public:
    static inline engine::Ref<DailyRewardsUIManager> instance;

    engine::Ref<DailyRewards> dailyRewardsSystem;
    engine::Ref<PanelDailyRewards> calendarDailyRewards;
    engine::Ref<PanelReward> panel_OnRewardedPopup;
    engine::Ref<UIPanel> noConnectionPanel;
    bool showCalendarOnAvaliableReward = true;
    bool checkRewardsOnEnable = false;

    /// For the main menu: shows (true) and closes (false).
    static void ShowFromMenu(bool shown);

    void Show();
    void Close();
    void OpenCalendar();
    void CloseAll();

    void OnClaimReward(const Reward& reward);
    void OnTickTime(engine::DateTime date, float step);

private:
    void OnCreate() override;
    void Init();
};

}  // namespace KorvelStudios
