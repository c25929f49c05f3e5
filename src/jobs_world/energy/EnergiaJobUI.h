#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"
#include "vehicle/jobs/VehicleJob.h"

namespace KorvelStudios {
class JobBonusUI;
class PlayerAndMoneyInfo;
}  // namespace KorvelStudios

namespace KorvelStudios::Gameplay::GameJob::Energia {

class EnergyCablesUI;
class EnergiaJob;
class EnergiaJobFinishUI;
class EnergiaJobMenuUI;
class EnergiaJobTimeOutPanel;
class EnergiaJobTimerUI;

/// Every screen of the energy company, and the line of instructions at the top of the screen.
class EnergiaJobUIManager : public engine::Component {
public:
    static inline engine::Ref<EnergiaJobUIManager> Instance;

    engine::Ref<EnergyCablesUI> energyCables;
    engine::Ref<EnergiaJobTimerUI> timerUI;
    engine::Ref<EnergiaJobFinishUI> finishUI;
    engine::Ref<EnergiaJobTimeOutPanel> timeOutPanel;
    engine::Ref<EnergiaJobMenuUI> menu;
    engine::Ref<engine::ui::CanvasGroup> topTextIndicator;  ///< holds one text
    engine::Ref<engine::ui::Text> topText;

    /// The menu, the minigame, the payout or the time-out panel is open; the countdown does not count.
    static bool isOverlayUI();
    /// Before a scene switch: nothing of a run may stay on screen.
    static void CloseAll_IfAny();

    void ShowTopText(std::string_view text);
    void HideTopText();
    void CloseOverlaps();
    void CloseAll();

private:
    void OnCreate() override;
};

/// The company's choice of runs.
class EnergiaJobMenuUI : public UIPanel {
public:
    static constexpr const char* kTimeInfoKey = "energy_job_time_info";
    static constexpr const char* kUntimeInfoKey = "energy_job_untime_info";

    engine::Ref<engine::SceneObject> dificuldadePanel;

    void Open() override;
    void Close() override;
    void StartTimedJob();
    void StartUntimedJob();
    void InfoTimedJob() { TimedInformation(false); }
    void InfoUnTimedJob() { UntimedInformation(false); }
    void OpenJobTimeDificultPanel();
    void CloseJobTimeDificultPanel();
    void InitializeJobTime();
    void InitializeJobTimeEasy();
    void InitializeJobUnTime();

private:
    void TimedInformation(bool starting);
    void UntimedInformation(bool starting);
};

/// The countdown of a timed run.
class EnergiaJobTimerUI : public UIPanel {
public:
    static constexpr float kWarningSeconds = 20.f;

    engine::Ref<engine::ui::Text> textTimer, completeds;
    engine::Ref<engine::ui::CanvasGroup> addTimeIndic;
    engine::Ref<engine::ui::Text> addTimeText;
    engine::Ref<engine::SceneObject> bonusTimeAvaliable;
    bool isWarningTime = false;

    void Open() override;
    void Close() override;
    void UpdateWarning(bool value);
    void AddTimeAnimate(int seconds);
    /// From the run; skipped when there is none.
    void Refresh();

private:
    void Update() override { Refresh(); }

    engine::Tween pulse_, tint_;
    engine::Tween addTime_;
};

/// When the countdown has run out: one continue for an advert, or give up.
class EnergiaJobTimeOutPanel : public UIPanel {
public:
    engine::Ref<engine::SceneObject> adContent;

    void Open() override;
    void Close() override;
    void WatchAdToContinue();
    void CancelJob();
};

/// The payout of a run. It pays as it opens.
class EnergiaJobFinishUI : public UIPanel {
public:
    engine::Ref<engine::ui::Text> completedCount, completedCountMoney, totalPlayerTime, totalPlayerDistance;
    engine::Ref<engine::ui::Text> totalMoney, totalXp, bonusMoney2X, bonusXp2X;
    engine::Ref<engine::SceneObject> RewardAdButton, RewardedIndicator;
    engine::Ref<PlayerAndMoneyInfo> playerInfo;
    engine::Ref<JobBonusUI> bonusUI;

    void Open() override;
    void Close() override;
    void ConfirmClose();
    void ShowAd_Get2X();
    int GetMoneyTotal() const;
    int GetXpTotal() const;

private:
    void BonusVehicle();
    void Pay();
};

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
