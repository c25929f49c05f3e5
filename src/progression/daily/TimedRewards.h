#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataFile.h"
#include "progression/daily/DailyRewardsCore.h"

namespace KorvelStudios {

/// What a timed reward's file says: its settings and at least one reward.
struct TimedRewardSettings {
    std::optional<std::string> id;  ///< the component's own when absent
    int maxTime = 3600;             ///< seconds
    bool isRewardRandom = false;
    std::vector<Reward> rewards;

    static TimedRewardSettings Read(const engine::DataNode& file);
};

/// A reward that can be claimed a fixed time after the last claim, on the network clock. Its time is kept in the
/// preferences.
class TimedRewards : public DailyRewardsCore<TimedRewards> {
public:
    std::vector<Reward> rewards;
    engine::DateTime lastRewardTime;
    int maxTime = 3600;  ///< seconds
    bool isRewardRandom = false;
    bool canClaim = false;
    engine::Signal<bool> OnCanClaim;
    engine::Signal<const Reward&> OnClaimReward;

    void ReadSettings(const engine::DataNode& file) { UseSettings(TimedRewardSettings::Read(file)); }
    void UseSettings(const TimedRewardSettings& settings);

    /// Index -1 lets the component choose. Does nothing while no reward can be claimed.
    void ClaimReward(int index);
    const Reward& GetReward(int index) const { return rewards.at(std::size_t(index)); }
    std::string GetFormattedTime() const;
    void CheckCanClaim();
    bool Initialized() const { return initialized_; }

    void Initialize() override;
    void OnReset() override;
    void OnTickCloudClock(engine::DateTime date, float step) override;

protected:
    void OnDisable() override;

private:
    std::string StoreKey() const { return Key("TimedRewardsLastRewardTime"); }
    void Store(engine::DateTime time) const;

    bool initialized_ = false;
};

}  // namespace KorvelStudios
