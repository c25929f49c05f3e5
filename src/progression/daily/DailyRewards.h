#pragma once

#include <vector>

#include "engine/data/DataFile.h"
#include "progression/daily/DailyRewardsCore.h"

namespace KorvelStudios {

/// What a calendar's file says: its id, its switches and at least two days.
struct DailyRewardsSettings {
    static constexpr const char* kFileName = "progression/daily_rewards.json";

    std::string id = "daily_rewards";
    bool resetPrize = true;
    bool keepOpen = true;
    bool showCalendarOnAvaliableReward = true;  ///< the main menu opens it by itself while a day can be claimed
    std::vector<Reward> days;

    static DailyRewardsSettings Read(const engine::DataNode& file);
    /// The game's own calendar, read once.
    static const DailyRewardsSettings& Shipped();
};

/// A login calendar: one day can be claimed every 24 hours of network time, consecutive claims walk through the days,
/// and a gap of two days or more starts over at day 1. The state lives in the profile under "daily_reward".
class DailyRewards : public DailyRewardsCore<DailyRewards> {
public:
    static inline engine::Ref<DailyRewards> instance;

    std::vector<Reward> rewards;  ///< one a day
    engine::DateTime lastRewardTime;
    int availableReward = 0;  ///< the day that can be claimed now, from 1; 0 for none
    int lastReward = 0;       ///< the day claimed last; 0 for none
    bool keepOpen = true;
    bool resetPrize = true;
    bool openOnSceneLoad = false;
    engine::Signal<const Reward&> OnClaimReward;

    void UseSettings(const DailyRewardsSettings& settings);

    void CheckRewards();
    void ClaimPrize();
    /// The day's reward, from 1.
    const Reward& GetReward(int day) const { return rewards.at(std::size_t(day - 1)); }
    /// Until the next day can be claimed; zero or less once it can.
    engine::TimeSpan GetTimeDifference() const;

    void Initialize() override;
    void OnReset() override;

protected:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Json State() const;
    static engine::DateTime Now();
};

}  // namespace KorvelStudios
