#include <algorithm>

#include "engine/platform/Preferences.h"
#include "kits/account/AccountService.h"
#include "pilot/Pilot.h"
#include "progression/daily/DailyMissions.h"
#include "progression/daily/RewardsDemo.h"
#include "progression/stats/PlayerVehicleStatsGameplay.h"
#include "shell/network/CloudClock.h"

using namespace engine;
using namespace KorvelStudios;

// The steps that move the rewards' clock, and what the rewards and the leaderboards hold.

namespace pilot {
namespace {

/// Moves the network clock on by its developer's offset, as the debug panel would; the offset outlasts a relaunch.
const Step seedClockHours("seed-clock-hours HOURS", [](const Line& line) {
    const Ref<CloudClock> clock = CloudClock::Instance();
    if (!clock) Fail("there is no network clock");
    clock->debugTime = clock->debugTime + TimeSpan::FromHours(line.Number(0));
    Preferences::SetInt(CloudClock::DEBUG_TIME_KEY, int(clock->debugTime.TotalSeconds()));
});

/// The developers' scene's missions: the active one and its progress, and the sample listener's total.
const Reading missions("missions.PATH", [] {
    Json read = Json::Object({{"sample_total", Preferences::GetInt(IntegrationSample::kKey)}});
    const Ref<DailyMissions> live = DailyMissions::GetInstance("mission_rewards");
    if (!live) return read;
    read.Set("claimed", live->GetCompletedMissionsCount());
    if (const MissionProgress* active = live->GetActiveMissionProgress()) {
        read.Set("active", active->missionId);
        read.Set("progress", active->progress);
    }
    return read;
});

/// The best score of the day on each of the driving leaderboards, 0 for none.
const Reading leaderboards("leaderboard.PATH", [] {
    Json read = Json::Object();
    for (const char* board : {PlayerVehicleStatsGameplay::kBoard120, PlayerVehicleStatsGameplay::kBoard150}) {
        std::int64_t best = 0;
        for (const auto& score : kits::AccountService::Current().Scores(board, kits::AccountService::TimeScope::Today))
            best = std::max(best, score.value);
        read.Set(board, double(best));
    }
    return read;
});

}  // namespace
}  // namespace pilot
