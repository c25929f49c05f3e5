/*
 * Draws a day's missions at random, adds up the progress reported for them and signals a reward
 * for each one claimed. The first clock tick loads the stored progress; later ones compare its day
 * with the current one and draw anew when they differ. RegisterProgress adds to a mission, and
 * ClaimReward closes it and makes the next unclaimed one active, in the order drawn. They share
 * playerProgress, which is written to the preferences as JSON after a change. The triggers at the
 * end pass amounts on to RegisterProgress.
 */
#include "progression/daily/DailyMissions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/Preferences.h"

using namespace engine;

namespace KorvelStudios {
namespace {

// Both the stamp of a new day and the later comparison with it use this clock, so they agree on
// what today is. DateTime::Now() serves only while there is no cloud clock.
DateTime Now() {
    const auto clock = CloudClock::Instance();
    return clock ? clock->GetTime() : DateTime::Now();
}

}  // namespace

Json DailyMissionPlayerProgress::ToJson() const {
    Json list = Json::Array();
    for (const MissionProgress& mission : missionProgresses)
        list.Append(Json::Object({{"missionId", mission.missionId},
                                  {"order", mission.order},
                                  {"progress", mission.progress},
                                  {"rewardId", mission.rewardId},
                                  {"isClaimed", mission.isClaimed},
                                  {"isCompleted", mission.isCompleted}}));
    return Json::Object(
        {{"missionDateStr", missionDateStr}, {"missionProgresses", list}, {"activeMissionId", activeMissionId}});
}

// One entry that is not an object discards the whole progress rather than that entry alone, so a
// day is never restored with missions left out.
std::optional<DailyMissionPlayerProgress> DailyMissionPlayerProgress::FromJson(const Json& json) {
    if (!json.IsObject() || !json["missionProgresses"].IsArray()) return std::nullopt;
    DailyMissionPlayerProgress progress;
    progress.missionDateStr = json["missionDateStr"].AsText();
    progress.activeMissionId = json["activeMissionId"].AsText();
    for (const Json& item : json["missionProgresses"].Items()) {
        if (!item.IsObject()) return std::nullopt;
        progress.missionProgresses.push_back({.missionId = item["missionId"].AsText(),
                                              .order = item["order"].AsInt(),
                                              .progress = item["progress"].AsDouble(),
                                              .rewardId = item["rewardId"].AsText(),
                                              .isClaimed = item["isClaimed"].AsBool(),
                                              .isCompleted = item["isCompleted"].AsBool()});
    }
    return progress;
}

std::mt19937& DailyMissions::shuffleRng() {
    // The seed is taken on the first call only; later calls continue the same sequence, whichever
    // component makes them.
    static std::mt19937 rng(std::uint32_t(Random::Shared().Range(0, 1 << 30)));
    return rng;
}

DailyMissionsSettings DailyMissionsSettings::Read(const DataNode& file) {
    DailyMissionsSettings settings;
    if (file.Has("id")) settings.id = file["id"].Text();
    file.ReadOptional("claimAutomatically", settings.claimAutomatically);
    file.ReadOptional("registerAllProgress", settings.registerAllProgress);
    for (const DataNode& entry : file["rewards"].Items()) {
        Reward& reward = settings.rewards.emplace_back();
        entry.Read("id", reward.id);
        entry.Read("name", reward.name);
        reward.quantity = entry["quantity"].Int(0, 1'000'000);
        reward.sprite = entry["icon"].Text();
    }
    // The rewards have to be read before the missions, because each mission's reward ids are
    // looked up in the list filled above.
    const auto rewardExists = [&](const std::string& id) {
        return std::ranges::find(settings.rewards, id, &Reward::id) != settings.rewards.end();
    };
    for (const DataNode& entry : file["missions"].Items()) {
        Mission& mission = settings.missions.emplace_back();
        entry.Read("id", mission.id);
        entry.Read("description", mission.description);
        entry.ReadOptional("progressFormat", mission.progressFormat);
        mission.quantity = entry["quantity"].Positive();
        const DataNode ids = entry["rewardsId"];
        mission.rewardsId = ids.List<std::string>();
        // NewDay draws an index from 0 to size - 1; for an empty list that unsigned subtraction
        // would wrap to a huge number.
        ids.Require(!mission.rewardsId.empty(), "at least one reward id");
        for (const DataNode& id : ids.Items())
            id.Require(rewardExists(id.Text()), "the id of one of the missions' rewards");
    }
    const int missionCount = int(settings.missions.size());
    // The max keeps the range valid when the file has no missions: the bounds are then 1 to 1, and
    // the next check refuses the file because 0 is less than 1. With five missions the bounds are
    // 1 to 5.
    settings.missionsPerDay = file["missionsPerDay"].Int(1, std::max(missionCount, 1));
    file["missions"].Require(missionCount >= settings.missionsPerDay, "no fewer missions than missionsPerDay");
    return settings;
}

void DailyMissions::UseSettings(const DailyMissionsSettings& settings) {
    // An absent id leaves the component's own in place, while the other settings are overwritten.
    // Progress already loaded is not touched here.
    if (settings.id) instanceId = *settings.id;
    claimAutomatically = settings.claimAutomatically;
    registerAllProgress = settings.registerAllProgress;
    missionsPerDay = settings.missionsPerDay;
    missions = settings.missions;
    rewards = settings.rewards;
}

// The pointer leads into the missions vector, so it holds only until UseSettings or another change
// replaces the contents. Null means the id is not defined.
const Mission* DailyMissions::GetMission(const std::string& id) const {
    const auto found = std::ranges::find(missions, id, &Mission::id);
    return found == missions.end() ? nullptr : &*found;
}

const Reward* DailyMissions::GetReward(const std::string& id) const {
    const auto found = std::ranges::find(rewards, id, &Reward::id);
    return found == rewards.end() ? nullptr : &*found;
}

MissionProgress* DailyMissions::Find(const std::string& missionId) {
    if (!playerProgress) return nullptr;
    const auto found = std::ranges::find(playerProgress->missionProgresses, missionId, &MissionProgress::missionId);
    return found == playerProgress->missionProgresses.end() ? nullptr : &*found;
}

const MissionProgress* DailyMissions::GetActiveMissionProgress() const {
    // The cast only lets a const method share Find; the result goes out as const again. Without
    // progress Find returns null before it compares the id.
    return const_cast<DailyMissions*>(this)->Find(playerProgress ? playerProgress->activeMissionId : "");
}

// Counts claimed missions, not merely completed ones: a mission that has reached its target but
// still waits for its claim is not included and can remain the active one.
int DailyMissions::GetCompletedMissionsCount() const {
    if (!playerProgress) return 0;
    return int(std::ranges::count_if(playerProgress->missionProgresses, &MissionProgress::isClaimed));
}

void DailyMissions::Initialize() {
    // What cannot be read, or names missions and rewards that are no longer defined, counts as no progress.
    playerProgress = DailyMissionPlayerProgress::FromJson(Json::Parse(Preferences::GetString(StoreKey())));
    if (playerProgress)
        for (const MissionProgress& mission : playerProgress->missionProgresses)
            if (!GetMission(mission.missionId) || !GetReward(mission.rewardId)) playerProgress.reset();
    initialized_ = true;
    Check();
}

void DailyMissions::OnTickCloudClock(DateTime date, float step) {
    DailyRewardsCore::OnTickCloudClock(date, step);
    // The clock's reconnection does not announce itself: the stored progress is read before the first check.
    if (!initialized_) {
        // When the stored day is still today's, Initialize draws nothing and NewDay raises no
        // OnInitialize, so it is raised here for the progress just loaded.
        Initialize();
        OnInitialize();
        return;
    }
    Check();
}

void DailyMissions::Check() {
    const std::optional<DateTime> day =
        playerProgress ? DateTime::Parse(playerProgress->missionDateStr) : std::optional<DateTime>();
    // Calendar dates are compared, not elapsed time: missions drawn at 23:50 are replaced at
    // 00:05. No progress, or a date that does not read, also leads to a new draw.
    if (day && day->Date() == Now().Date()) return;
    NewDay();
}

void DailyMissions::NewDay() {
    DailyMissionPlayerProgress progress;
    progress.missionDateStr = Now().ToText("O");
    std::vector<Mission> shuffled = missions;
    // A Fisher-Yates shuffle of a copy, so the defined order stays as it is. With three missions,
    // n = 3 picks among indices 0 to 2 and n = 2 among 0 and 1; each pick is swapped to the end of
    // the part still open.
    for (std::size_t n = shuffled.size(); n >= 2; --n) {
        std::uniform_int_distribution<std::size_t> pick(0, n - 1);
        std::swap(shuffled[pick(shuffleRng())], shuffled[n - 1]);
    }
    // Taking missions off the back means no entry is drawn twice in a day. The reward is settled
    // here as well, so the one shown during the day is the one paid.
    for (int i = 0; i < missionsPerDay && !shuffled.empty(); ++i) {
        const Mission mission = shuffled.back();
        shuffled.pop_back();
        std::uniform_int_distribution<std::size_t> pick(0, mission.rewardsId.size() - 1);
        progress.missionProgresses.push_back(
            {.missionId = mission.id, .order = i, .rewardId = mission.rewardsId[pick(shuffleRng())]});
    }
    // The new progress must be in place before NextActive, which works on playerProgress, and the
    // active id must be set before the save and the signal.
    playerProgress = std::move(progress);
    NextActive();
    Save();
    OnInitialize();
}

// Needs playerProgress to be set, which NewDay and ClaimReward ensure. Once the day's number of
// claims is reached, the active id stays empty.
void DailyMissions::NextActive() {
    playerProgress->activeMissionId.clear();
    if (GetCompletedMissionsCount() >= missionsPerDay) return;
    for (const MissionProgress& mission : playerProgress->missionProgresses)
        if (!mission.isClaimed) {
            playerProgress->activeMissionId = mission.missionId;
            return;
        }
}

void DailyMissions::RegisterProgress(const std::string& missionId, double amount) {
    if (!playerProgress) return;
    if (!registerAllProgress && missionId != playerProgress->activeMissionId) return;
    if (GetCompletedMissionsCount() >= missionsPerDay) return;
    MissionProgress* mission = Find(missionId);
    const Mission* defined = GetMission(missionId);
    if (!mission || !defined) return;
    // Progress is not capped at the target: 8 plus 2.5 against a target of 10 is kept as 10.5 and
    // counts as completed.
    mission->progress += amount;
    mission->isCompleted = mission->progress >= defined->quantity;
    // With automatic claiming, OnClaimReward fires before OnCompleteMissionStep. The copy lets the
    // second signal report the mission as it stood before the claim, even if a listener has
    // replaced the progress meanwhile.
    const MissionProgress reported = *mission;
    if (mission->isCompleted && claimAutomatically) ClaimReward(missionId);
    OnCompleteMissionStep(reported, amount);
    Save();
}

bool DailyMissions::ClaimReward(const std::string& missionId) {
    MissionProgress* mission = Find(missionId);
    if (!mission || !mission->isCompleted || mission->isClaimed) return false;
    mission->isClaimed = true;
    const std::string rewardId = mission->rewardId;
    // The next mission is active and the claim is stored before the signal goes out, so a listener
    // that reads the active mission sees the new one, and a repeated claim of this one returns
    // false.
    NextActive();
    Save();
    if (const Reward* reward = GetReward(rewardId)) OnClaimReward(*reward);
    return true;
}

void DailyMissions::Save() const {
    if (!playerProgress) return;
    Preferences::SetString(StoreKey(), playerProgress->ToJson().ToText());
    Preferences::Save();
}

void DailyMissions::OnReset() {
    // Without the deletion Initialize would read today's missions back. With nothing stored, its
    // check draws a new set.
    Preferences::DeleteKey(StoreKey());
    Initialize();
}

void MissionTrigger::Start() {
    // A component assigned beforehand is kept; the lookup by id is only for a trigger without one.
    if (!dailyMissions) dailyMissions = DailyMissions::GetInstance(dailyMissionId);
}

void MissionTrigger::TriggerProgress(double amount) {
    if (dailyMissions) dailyMissions->RegisterProgress(missionId, amount);
}

void PlayTimeTrigger::Update() {
    // The whole timer is reported, not just the step, so no time is lost. With a step of 0.25 and
    // frames of 0.1 s, the timer holds 0.3 after three frames; the fourth reports 0.3 and starts
    // again at 0.1. An accepted report saves the preferences, so a smaller step means more writes.
    if (timer >= step) {
        TriggerProgress(timer);
        timer = 0.f;
    }
    timer += Time::Delta();
}

}  // namespace KorvelStudios
