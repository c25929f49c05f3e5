#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/data/DataFile.h"
#include "progression/daily/DailyRewardsCore.h"

namespace KorvelStudios {

struct Mission {
    std::string id;
    std::string description;
    std::string progressFormat = "0";
    double quantity = 1.0;  ///< the target
    std::vector<std::string> rewardsId;
};

struct MissionProgress {
    std::string missionId;
    int order = 0;
    double progress = 0.0;
    std::string rewardId;
    bool isClaimed = false;
    bool isCompleted = false;
};

struct DailyMissionPlayerProgress {
    std::string missionDateStr;
    std::vector<MissionProgress> missionProgresses;
    std::string activeMissionId;

    engine::Json ToJson() const;
    /// Empty for text that does not read as one.
    static std::optional<DailyMissionPlayerProgress> FromJson(const engine::Json& json);
};

/// What a missions file says: its settings, missions and rewards, no more missions a day than there are, and rewards
/// that exist.
struct DailyMissionsSettings {
    std::optional<std::string> id;  ///< the component's own when absent
    bool claimAutomatically = false;
    bool registerAllProgress = false;
    int missionsPerDay = 2;
    std::vector<Mission> missions;
    std::vector<Reward> rewards;

    static DailyMissionsSettings Read(const engine::DataNode& file);
};

/// A few missions drawn afresh each calendar day of the network clock. Triggers report progress; a completed mission
/// pays its reward when claimed. The day's missions are kept in the preferences.
class DailyMissions : public DailyRewardsCore<DailyMissions> {
public:
    std::vector<Mission> missions;
    std::vector<Reward> rewards;
    bool claimAutomatically = false;
    bool registerAllProgress = false;
    int missionsPerDay = 2;
    std::optional<DailyMissionPlayerProgress> playerProgress;
    engine::Signal<const MissionProgress&, double> OnCompleteMissionStep;
    engine::Signal<const Reward&> OnClaimReward;

    /// One generator for every missions component, seeded once a process from the game's own randomness, so that a
    /// seeded run draws the same missions.
    static std::mt19937& shuffleRng();

    void ReadSettings(const engine::DataNode& file) { UseSettings(DailyMissionsSettings::Read(file)); }
    void UseSettings(const DailyMissionsSettings& settings);

    void RegisterProgress(const std::string& missionId, double amount);
    bool ClaimReward(const std::string& missionId);
    const MissionProgress* GetActiveMissionProgress() const;
    const Mission* GetMission(const std::string& id) const;
    const Reward* GetReward(const std::string& id) const;
    int GetCompletedMissionsCount() const;

    void Initialize() override;
    void OnReset() override;
    void OnTickCloudClock(engine::DateTime date, float step) override;

private:
    std::string StoreKey() const { return Key("DailyMissionPlayerProgress"); }
    MissionProgress* Find(const std::string& missionId);
    void Check();
    void NewDay();
    void NextActive();
    void Save() const;

    bool initialized_ = false;
};

/// Reports progress of one mission to the missions component of its id.
class MissionTrigger : public engine::Component {
public:
    std::string dailyMissionId = "mission_rewards";
    std::string missionId;
    engine::Ref<DailyMissions> dailyMissions;

    void TriggerProgress(double amount);

protected:
    void Start() override;
};

/// Reports the seconds played, in steps of at least `step`.
class PlayTimeTrigger : public MissionTrigger {
public:
    float step = 0.25f;
    float timer = 0.f;

private:
    void Update() override;
};

}  // namespace KorvelStudios
