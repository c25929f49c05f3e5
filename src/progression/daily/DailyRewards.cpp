/*
 * Runs a calendar of daily rewards, where the time since the last claim decides which day can be
 * claimed. CheckRewards works that out from the day number and time stored in the profile, and
 * ClaimPrize signals the reward, stores both values and checks again. Day numbers start at 1, and
 * an availableReward of 0 means there is nothing to claim yet.
 */
#include "progression/daily/DailyRewards.h"

#include <cmath>

#include "engine/ui/Font.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"

using namespace engine;

namespace KorvelStudios {

DailyRewardsSettings DailyRewardsSettings::Read(const DataNode& file) {
    DailyRewardsSettings settings;
    file.ReadOptional("id", settings.id);
    file.ReadOptional("resetPrize", settings.resetPrize);
    file.ReadOptional("keepOpen", settings.keepOpen);
    file.Read("showCalendarOnAvaliableReward", settings.showCalendarOnAvaliableReward);
    const DataNode days = file["days"];
    for (const DataNode& day : days.Items()) {
        Reward& reward = settings.days.emplace_back();
        day.Read("id", reward.id);
        day.Read("name", reward.name);
        reward.quantity = day["quantity"].Int(1, 1'000'000);
        const std::string icon = day["icon"].Text();
        day["icon"].Require(ui::HasIcon(icon), "the name of an icon");
        reward.sprite = icon;
    }
    days.Require(settings.days.size() >= 2, "at least two days");
    return settings;
}

const DailyRewardsSettings& DailyRewardsSettings::Shipped() {
    // The file is loaded and checked on the first call only; later calls return the same settings.
    static const DailyRewardsSettings settings = Read(DataFile::Load(kFileName));
    return settings;
}

void DailyRewards::UseSettings(const DailyRewardsSettings& settings) {
    instanceId = settings.id;
    resetPrize = settings.resetPrize;
    keepOpen = settings.keepOpen;
    rewards = settings.days;
}

void DailyRewards::OnCreate() {
    DailyRewardsCore::OnCreate();
    // The first component created keeps the place; later ones do not replace it.
    if (!instance) instance = this;
}

void DailyRewards::Initialize() {
    SequenceEvent::CallDelay(
        this, [this] { CheckRewards(); }, 0.25f);
}

void DailyRewards::OnApplicationPause(bool paused) {
    // A day may have passed while the game was paused, so the check is repeated on return,
    // provided the profile's handle exists.
    if (!paused && GameDataHandle::instance) CheckRewards();
}

Json DailyRewards::State() const {
    return GameData::player["daily_reward"].AsObject();
}

DateTime DailyRewards::Now() {
    const auto clock = CloudClock::Instance();
    return clock ? clock->GetTime() : DateTime::Now();
}

void DailyRewards::CheckRewards() {
    const Json state = State();
    const std::string stored = state[Key("LastRewardTime")].AsText();
    lastReward = state[Key("LastReward")].AsInt();
    // A time that does not read counts as none, rather than stopping every check for good.
    const std::optional<DateTime> last = stored.empty() ? std::nullopt : DateTime::Parse(stored);
    if (!last) {
        availableReward = 1;
        return;
    }
    lastRewardTime = *last;
    // Full periods of 24 hours, not calendar days: 23 hours give 0, 30 hours give 1 and 49 hours
    // give 2. The absolute value makes a clock that is behind the last claim count by its distance
    // as well.
    const int days = int(std::abs((Now() - lastRewardTime).TotalHours()) / 24.0);
    // A last day outside the list (a damaged save, a shorter calendar) starts over.
    const bool outside = lastReward < 0 || lastReward > int(rewards.size()) - 1;
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        // With seven rewards, a last claim of day 3 leads to day 4, and one of day 7 wraps round
        // to day 1.
        if (lastReward == int(rewards.size()) || outside) {
            availableReward = 1;
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
        }
    } else if (resetPrize) {
        availableReward = 1;
        lastReward = 0;
    }
}

void DailyRewards::ClaimPrize() {
    if (availableReward >= 1 && availableReward <= int(rewards.size())) {
        const DateTime now = Now();
        // Raised before the save below, so what a listener changes in the profile during the
        // signal is stored together with the claim.
        OnClaimReward(GetReward(availableReward));
        Json state = State();
        state.Set(Key("LastReward"), availableReward);
        state.Set(Key("LastRewardTime"), now.ToText("O"));
        GameMain::Save();
    } else {
        Log::Error("Error! The player is trying to claim the same reward twice.");
    }
    // The time just stored is less than a day old, so this sets availableReward to 0 and a second
    // claim falls into the error branch.
    CheckRewards();
}

TimeSpan DailyRewards::GetTimeDifference() const {
    // The time left until 24 hours after the last claim: 5 hours after it the result is 19 hours,
    // and 30 hours after it is minus 6.
    return (lastRewardTime - Now()) + TimeSpan::FromHours(24);
}

void DailyRewards::OnReset() {
    Json state = State();
    // With the stored time gone, the next CheckRewards finds no earlier claim and offers day 1.
    state.Remove(Key("LastReward"));
    state.Remove(Key("LastRewardTime"));
    GameMain::Save();
    lastRewardTime = {};
    OnInitialize();
}

}  // namespace KorvelStudios
