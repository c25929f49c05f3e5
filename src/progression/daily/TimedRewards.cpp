/*
 * Runs a reward that becomes claimable maxTime seconds after the last claim, and keeps that moment
 * in the preferences so the wait survives a restart. Initialize loads the moment, clock ticks test
 * it until it is old enough, and ClaimReward replaces it with the present. Listeners learn of the
 * wait through OnCanClaim and of the prize through OnClaimReward.
 */
#include "progression/daily/TimedRewards.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Preferences.h"

using namespace engine;

namespace KorvelStudios {
namespace {

DateTime Now() {
    const auto clock = CloudClock::Instance();
    // Without a network clock the device's time stands in.
    return clock ? clock->GetTime() : DateTime::Now();
}

std::vector<Reward> ReadRewards(const DataNode& list) {
    std::vector<Reward> rewards;
    for (const DataNode& entry : list.Items()) {
        Reward& reward = rewards.emplace_back();
        entry.Read("id", reward.id);
        entry.Read("name", reward.name);
        reward.quantity = entry["quantity"].Int(0, 1'000'000);
        reward.sprite = entry["icon"].Text();
    }
    return rewards;
}

}  // namespace

TimedRewardSettings TimedRewardSettings::Read(const DataNode& file) {
    TimedRewardSettings settings;
    if (file.Has("id")) settings.id = file["id"].Text();
    settings.maxTime = file["maxTime"].Int(1, 10'000'000);
    file.ReadOptional("isRewardRandom", settings.isRewardRandom);
    settings.rewards = ReadRewards(file["rewards"]);
    file["rewards"].Require(!settings.rewards.empty(), "at least one reward");
    return settings;
}

void TimedRewards::UseSettings(const TimedRewardSettings& settings) {
    // The id is part of the storage key, so settings belong before Initialize; otherwise the time
    // is read under one key and stored under another.
    if (settings.id) instanceId = *settings.id;
    maxTime = settings.maxTime;
    isRewardRandom = settings.isRewardRandom;
    rewards = settings.rewards;
}

void TimedRewards::Store(DateTime time) const {
    Preferences::SetString(StoreKey(), time.ToText("O"));
    Preferences::Save();
}

void TimedRewards::Initialize() {
    canClaim = false;
    const std::string stored = Preferences::GetString(StoreKey());
    Log::Info("{}", stored);
    // Text that cannot be parsed counts as no text: the countdown starts now and the stored value
    // is replaced.
    const std::optional<DateTime> last = stored.empty() ? std::nullopt : DateTime::Parse(stored);
    if (last) {
        lastRewardTime = *last;
    } else {
        // The first countdown starts at the first run, and is stored so that it is not started again.
        lastRewardTime = Now();
        Store(lastRewardTime);
    }
    initialized_ = true;
    CheckCanClaim();
}

void TimedRewards::CheckCanClaim() {
    // The extra second opens the claim slightly early: with maxTime 3600, 3599 elapsed seconds are
    // enough.
    if ((Now() - lastRewardTime).TotalSeconds() + 1.0 >= maxTime) {
        canClaim = true;
        OnCanClaim(true);
    } else {
        OnCanClaim(false);
    }
}

void TimedRewards::OnTickCloudClock(DateTime date, float step) {
    DailyRewardsCore::OnTickCloudClock(date, step);
    // The clock's reconnection does not announce itself: the first tick sets the component up.
    if (!initialized_) {
        Initialize();
        OnInitialize();
    }
    // Once claimable, ticks send no further OnCanClaim.
    if (!canClaim) CheckCanClaim();
}

void TimedRewards::ClaimReward(int index) {
    if (!canClaim) return;
    const DateTime now = Now();
    Store(now);
    // Cleared before the signal goes out, so a listener that claims again is turned away.
    canClaim = false;
    lastRewardTime = now;
    const int count = int(rewards.size());
    int chosen = index;
    // For index -1, a single reward is taken as it is and several are drawn from only if
    // isRewardRandom is set; otherwise nothing is paid.
    if (chosen < 0) chosen = count == 1 ? 0 : isRewardRandom ? Random::Shared().Range(0, count) : -1;
    if (chosen < 0 || chosen >= count) return;
    OnClaimReward(rewards[std::size_t(chosen)]);
}

std::string TimedRewards::GetFormattedTime() const {
    // With maxTime 3600 and 20 minutes gone since the last claim, this is 3600 - 1200 = 2400
    // seconds, or 40 minutes.
    return DailyRewardsCore::GetFormattedTime(TimeSpan::FromSeconds(maxTime) + (lastRewardTime - Now()));
}

void TimedRewards::OnDisable() {
    DailyRewardsCore::OnDisable();
    // Until it has read its time, it has nothing of its own to keep.
    if (initialized_) Store(lastRewardTime);
    Log::Info("{}", Now().ToText("O"));
}

void TimedRewards::OnReset() {
    // With the key gone, Initialize finds no time and starts a full countdown from now.
    Preferences::DeleteKey(StoreKey());
    Initialize();
    OnInitialize();
}

}  // namespace KorvelStudios
