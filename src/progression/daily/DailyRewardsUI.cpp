/*
 * Draws the login calendar, lets the player claim the day that is due and pays for it. Opening the
 * calendar clones one cell for each reward, and UpdateUI then sets the cells from the
 * availableReward and lastReward that CheckRewards brings up to date. Clock ticks reach
 * CheckTimeDifference through the manager and rewrite the countdown until the wait is over. The
 * reward system's claim signal comes back to the manager, which shows the popup and adds the
 * money. The readyToClaim flag stops the countdown while a day is waiting.
 */
#include "progression/daily/DailyRewardsUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Burst.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/profile/GameMain.h"

using namespace engine;

namespace KorvelStudios {

void DailyRewardUI::OnCreate() {
    // Without a check mark the cell shows its state by colour alone, and the picture's own colour
    // replaces the configured colorUnclaimed.
    if (!claimedCheck && imageReward) colorUnclaimed = imageReward->GetColor();
}

void DailyRewardUI::Initialize() {
    textDay->SetText(fmt::format("Day {}", day));
    std::string text = fmt::format("{}", reward.quantity);
    if (showRewardName) text += " " + reward.name;
    // With a quantity of 0 the text is the bare name, even when showRewardName is off; a quantity
    // of 50 named Coins reads "50 Coins" when it is on.
    if (reward.quantity < 1) text = reward.name;
    textReward->SetText(text);
    imageReward->SetSprite(reward.sprite);
}

void DailyRewardUI::Refresh() {
    if (claimedCheck) {
        claimedCheck->SetActive(state == DailyRewardState::CLAIMED);
        // The check mark already tells a claimed day, so only the day due now gets colorClaim.
        // Without a check mark, claimed days get that colour too.
        imageRewardBackground->SetColor(state == DailyRewardState::UNCLAIMED_AVAILABLE ? colorClaim : colorUnclaimed);
    } else {
        imageRewardBackground->SetColor(state == DailyRewardState::UNCLAIMED_UNAVAILABLE ? colorUnclaimed : colorClaim);
    }
}

void PanelDailyRewards::Start() {
    if (buttonClose) buttonClose->SetActive(false);
}

void PanelDailyRewards::DestroyCells() {
    for (const Ref<DailyRewardUI>& cell : dailyRewardsUI)
        if (cell) Destroy(cell->object());
    dailyRewardsUI.clear();
}

void PanelDailyRewards::Open() {
    UIPanel::Open();
    DestroyCells();
    SceneObject& templ = dailyRewardUITemplate->object();
    // Active while it is cloned, so that the copies start active; it is hidden again after the
    // loop.
    templ.SetActive(true);
    for (int day = 1; day <= int(rewards->rewards.size()); ++day) {
        SceneObject& copy = Clone(templ, templ.transform().Parent());
        const Ref<DailyRewardUI> cell = copy.Get<DailyRewardUI>();
        cell->day = day;
        cell->reward = rewards->GetReward(day);
        cell->Initialize();
        dailyRewardsUI.push_back(cell);
    }
    templ.SetActive(false);
    // Comes after the loop because it writes a state into each cell built there.
    UpdateUI();
    SnapToReward();
    CheckTimeDifference();
}

void PanelDailyRewards::Close() {
    UIPanel::Close();
    DestroyCells();
}

void PanelDailyRewards::Initialize() {
    UpdateUI();
    SnapToReward();
    CheckTimeDifference();
}

void PanelDailyRewards::UpdateUI() {
    rewards->CheckRewards();
    bool found = false;
    for (const Ref<DailyRewardUI>& cell : dailyRewardsUI) {
        if (!cell) continue;
        using State = DailyRewardUI::DailyRewardState;
        // With lastReward 3 and availableReward 4, days 1 to 3 are claimed, day 4 can be claimed
        // and day 5 onwards must wait. With availableReward 0 no cell matches, as days count from
        // 1.
        if (cell->day == rewards->availableReward) {
            cell->state = State::UNCLAIMED_AVAILABLE;
            found = true;
        } else {
            cell->state = cell->day > rewards->lastReward ? State::UNCLAIMED_UNAVAILABLE : State::CLAIMED;
        }
        cell->Refresh();
    }
    // A new profile can claim before the cells exist.
    found = found || (dailyRewardsUI.empty() && rewards->availableReward > 0);
    // One of the two buttons shows at a time, so the calendar offers no close button while a day
    // is waiting to be claimed.
    buttonClaim->SetActive(found);
    buttonClose->SetActive(!found);
    if (found) {
        SnapToReward();
        textTimeDue->SetText("Resgate sua recompensa diária agora!");
    }
    readyToClaim = found;
}

void PanelDailyRewards::SnapToReward() {
    if (!scrollRect || dailyRewardsUI.empty()) return;
    const int cells = int(dailyRewardsUI.size());
    const int steps = scrollRect->content->object().transform().ChildCount() - 2;
    if (steps <= 0) return;
    // The template is a child of the content too, so seven cells make eight children and six
    // steps. After day 3 the progress is 3/6, which brings day 4 into view; after day 7 it is held
    // at 6/6.
    scrollRect->SetProgress(float(std::min(cells - 1, rewards->lastReward)) / float(steps));
}

void PanelDailyRewards::CheckTimeDifference() {
    if (!object().ActiveInHierarchy() || readyToClaim) return;
    const TimeSpan span = rewards->GetTimeDifference();
    if (span.TotalSeconds() <= 0) {
        // UpdateUI overwrites this flag with what it finds, so if no day can be claimed after all,
        // the next tick tries again.
        readyToClaim = true;
        UpdateUI();
        SnapToReward();
    } else {
        textTimeDue->SetText(rewards->GetFormattedTime(span));
    }
}

void PanelDailyRewards::OnClickClaim() {
    rewards->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
}

void PanelReward::ShowReward(const Reward& reward) {
    Open();
    if (imageReward) imageReward->SetSprite(reward.sprite);
    if (textReward) textReward->SetText(fmt::format("{}", reward.quantity));
    if (burst) burst->Play();
}

void PanelRewardDailyReward::UpdateUI() {
    if (calendar) calendar->UpdateUI();
}

void PanelRewardDailyReward::Close() {
    PanelReward::Close();
    // With keepOpen off, dismissing the popup takes the calendar away with it.
    if (calendar && calendar->rewards && !calendar->rewards->keepOpen) calendar->Close();
}

void PanelRewardDailyReward::Reset() {
    if (calendar) calendar->readyToClaim = false;
}

void DailyRewardsUIManager::OnCreate() {
    if (!instance) instance = this;
    dailyRewardsSystem->OnClaimReward.Connect(this, &DailyRewardsUIManager::OnClaimReward);
    dailyRewardsSystem->OnTickTime.Connect(this, &DailyRewardsUIManager::OnTickTime);
    CloseAll();
}

void DailyRewardsUIManager::ShowFromMenu(bool shown) {
    if (!instance) return;
    shown ? instance->Show() : instance->Close();
}

void DailyRewardsUIManager::CloseAll() {
    calendarDailyRewards->Close();
    panel_OnRewardedPopup->Close();
    noConnectionPanel->Close();
}

void DailyRewardsUIManager::Show() {
    object().SetActive(true);
    const auto clock = CloudClock::Instance();
    const bool ready = clock && clock->currentState == CloudClock::State::Initialized;
    if (ready) dailyRewardsSystem->CheckRewards();
    // Init closes the panels, so it has to run before OpenCalendar or it would shut the calendar
    // just opened.
    Init();
    if (ready && dailyRewardsSystem->availableReward > 0 && showCalendarOnAvaliableReward) OpenCalendar();
}

void DailyRewardsUIManager::Init() {
    CloseAll();
    calendarDailyRewards->Initialize();
}

void DailyRewardsUIManager::Close() {
    object().SetActive(false);
}

void DailyRewardsUIManager::OpenCalendar() {
    CloseAll();
    const auto clock = CloudClock::Instance();
    if (!clock) return;
    // In any state other than these two neither panel opens, and everything stays closed.
    if (clock->currentState == CloudClock::State::Initialized) calendarDailyRewards->Open();
    if (clock->currentState == CloudClock::State::FailedToInitialize) noConnectionPanel->Open();
}

void DailyRewardsUIManager::OnClaimReward(const Reward& reward) {
    panel_OnRewardedPopup->ShowReward(reward);
    // The quantity is paid as player money whatever the reward's id or name.
    GameMain::AddPlayerMoney(reward.quantity);
}

void DailyRewardsUIManager::OnTickTime(DateTime, float) {
    calendarDailyRewards->CheckTimeDifference();
}

}  // namespace KorvelStudios
