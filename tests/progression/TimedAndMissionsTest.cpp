/*
 * Checks rewards that depend on time: a countdown that pays when it has run out, missions that
 * change with the day, and a demo scene with a choice of rewards. Both components keep their state
 * in the preferences, and much of the testing consists of writing that state, letting a component
 * read it, and looking at what it stores. Time is moved either by storing an earlier claim or by
 * shifting the debug time of the cloud clock, followed by enough play for a clock tick. Payouts
 * are counted through the claim signal or through the total the sample stores.
 */
#include "engine/platform/Preferences.h"
#include "progression/daily/DailyMissions.h"
#include "progression/daily/RewardsDemo.h"
#include "progression/daily/TimedRewards.h"
#include "shell/network/CloudClock.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

// The tests write and read the components' stored state under these keys, so they have to match
// the names the components build. The second ends in the id given in Missions().
constexpr const char* kTimedKey = "TimedRewardsLastRewardTime_daily_rewards";
constexpr const char* kMissionsKey = "DailyMissionPlayerProgress_mission_rewards";

// Builds a definition with two missions of 10, each worth 100 coins. The doubled braces are fmt's
// way of writing a single one.
DataNode Missions(int perDay = 2, bool automatic = false) {
    return DataFile::Parse(fmt::format(R"({{"id": "mission_rewards", "missionsPerDay": {}, "claimAutomatically": {},
        "rewards": [{{"id": "coins", "name": "Coins", "quantity": 100, "icon": "toll"}}],
        "missions": [{{"id": "a", "description": "A", "quantity": 10, "rewardsId": ["coins"]}},
                     {{"id": "b", "description": "B", "quantity": 10, "rewardsId": ["coins"]}}]}})",
                                       perDay, automatic ? "true" : "false"),
                           "missions.json");
}

}  // namespace

TEST(TimedRewards, TheFirstCountdownIsStoredAndAClaimPaysOnce) {
    test::StartGameIn(test::kEmptyLot);
    auto& timed = SceneObject::Create("timed").Add<TimedRewards>();
    timed.ReadSettings(DataFile::Parse(
        R"({"maxTime": 3600, "rewards": [{"id": "coins", "name": "Coins", "quantity": 50, "icon": "toll"}]})", "t"));
    int paid = 0;
    timed.OnClaimReward.Connect(Owner::Forever(), [&](const Reward& reward) { paid += reward.quantity; });
    // No clock event has come: the first tick sets it up, and stores the time at once.
    test::Play(1.f);
    EXPECT_TRUE(timed.Initialized());
    EXPECT_TRUE(Preferences::HasKey(kTimedKey));
    EXPECT_FALSE(timed.canClaim);
    timed.ClaimReward(-1);
    EXPECT_EQ(paid, 0) << "not before its time";

    // With a limit of 3600 s, a claim 3599 s ago leaves one second, and that already counts as
    // ready.
    const DateTime due = DateTime::Now() - TimeSpan::FromSeconds(3599);
    Preferences::SetString(kTimedKey, due.ToText("O"));
    // The component has read its time before, so it must be initialized again to see the changed
    // one.
    timed.Initialize();
    EXPECT_TRUE(timed.canClaim) << "59 min 59 s after the last claim";
    timed.ClaimReward(-1);
    // The first claim starts a new countdown, so the second finds nothing ready and the sum stays
    // at 50.
    timed.ClaimReward(-1);
    EXPECT_EQ(paid, 50);
}

TEST(DailyMissions, ProgressCompletesClaimsAndUnusableStateCountsAsNone) {
    // Stored before the component exists, as if left by an earlier run. Its mission is not among
    // those defined, so the whole record is dropped and a new day is drawn.
    Preferences::SetString(kMissionsKey, R"({"missionDateStr": "x", "missionProgresses": [{"missionId": "gone"}]})");
    test::StartGameIn(test::kEmptyLot);
    auto& missions = SceneObject::Create("missions").Add<DailyMissions>();
    missions.ReadSettings(Missions(2, true));
    int paid = 0;
    missions.OnClaimReward.Connect(Owner::Forever(), [&](const Reward& reward) { paid += reward.quantity; });
    missions.Initialize();
    ASSERT_NE(missions.GetActiveMissionProgress(), nullptr) << "a mission no longer defined starts a new day";
    // Kept as a copy, because another mission becomes active as soon as this one is complete.
    // Which of the two comes first is not fixed, so the test asks.
    const std::string first = missions.GetActiveMissionProgress()->missionId;
    missions.RegisterProgress(first == "a" ? "b" : "a", 50);
    EXPECT_EQ(paid, 0) << "only the active mission counts";
    missions.RegisterProgress(first, 4);
    // 4 + 7 = 11 passes the goal of 10, and with automatic claiming the 100 coins are paid within
    // this call.
    missions.RegisterProgress(first, 7);
    EXPECT_EQ(paid, 100) << "11 of 10, claimed at once";
    EXPECT_NE(missions.GetActiveMissionProgress()->missionId, first);
    EXPECT_EQ(missions.GetCompletedMissionsCount(), 1);

    // The stored progress is read back as it was.
    const auto stored = DailyMissionPlayerProgress::FromJson(Json::Parse(Preferences::GetString(kMissionsKey)));
    ASSERT_TRUE(stored);
    // The finished mission stays in the record next to the new active one.
    EXPECT_EQ(stored->missionProgresses.size(), 2u);
    for (const char* broken : {"", "not json", "[1]", R"({"missionProgresses": [3]})"})
        EXPECT_FALSE(DailyMissionPlayerProgress::FromJson(Json::Parse(broken))) << broken;
}

TEST(DailyMissions, TheirFileIsChecked) {
    // Three missions a day cannot be drawn from the two that are defined.
    EXPECT_THROW(DailyMissions().ReadSettings(Missions(3)), DataError);
    // The mission names a reward that the empty list does not contain.
    EXPECT_THROW(DailyMissions().ReadSettings(DataFile::Parse(
                     R"({"missionsPerDay": 1, "rewards": [], "missions": [{"id": "a", "description": "A",
                         "quantity": 1, "rewardsId": ["none"]}]})",
                     "m")),
                 DataError);
    EXPECT_THROW(TimedRewards().ReadSettings(DataFile::Parse(R"({"maxTime": 10, "rewards": []})", "t")), DataError);
}

TEST(DailyMissions, ANewDayOfTheClockReplacesTheMissionsAndTheSampleKeepsItsTotal) {
    test::StartGameIn(test::kEmptyLot);
    auto& missions = SceneObject::Create("missions").Add<DailyMissions>();
    missions.ReadSettings(Missions(2, true));
    auto& sample = missions.object().Add<IntegrationSample>();
    // The sample adds up what is claimed and stores the total, so it can be read from the
    // preferences.
    missions.OnClaimReward.Connect(&sample, &IntegrationSample::OnClaimReward);
    test::Play(1.f);
    const std::string active = missions.GetActiveMissionProgress()->missionId;
    missions.RegisterProgress(active, 10);
    EXPECT_EQ(Preferences::GetInt(IntegrationSample::kKey), 100);
    // Copied before the clock moves, since the progress is replaced on the new day.
    const std::string day = missions.playerProgress->missionDateStr;

    const auto clock = CloudClock::Instance();
    clock->debugTime = clock->debugTime + TimeSpan::FromDays(1);
    // Nothing is called on the component: a clock tick within this second has to make it notice
    // the new day.
    test::Play(1.f);
    EXPECT_NE(missions.playerProgress->missionDateStr, day);
    EXPECT_EQ(missions.GetCompletedMissionsCount(), 0);
}

TEST(RewardsDemo, TheChoiceOfTwoTimedRewardsPaysThePickedOneOnceHoweverOftenItIsTapped) {
    test::StartGameIn("RewardsDemo");
    // The text breaks off after the tens of the seconds, so 59:50 to 59:59 all match.
    ASSERT_TRUE(test::TextAppears("0 Days 00:59:5"));
    test::Click("claim");
    EXPECT_FALSE(test::TextVisible("Choose your reward")) << "not before its time";

    const auto clock = CloudClock::Instance();
    // A full hour covers the whole countdown, whatever part of it has already passed.
    clock->debugTime = clock->debugTime + TimeSpan::FromHours(1);
    ASSERT_TRUE(test::TextAppears("Reward Ready!", 3.f));
    test::Click("claim");
    ASSERT_TRUE(test::TextAppears("Choose your reward", 1.f));
    // Closing the choice lets the player come back to it; the time is only taken by a pick.
    test::Click("Close");
    test::PlayFrames(2);
    EXPECT_FALSE(test::TextVisible("Choose your reward"));
    test::Click("claim");
    ASSERT_TRUE(test::TextAppears("Choose your reward", 1.f));
    test::Click("Gems");
    ASSERT_TRUE(test::TextAppears("Reward claimed!", 1.f));
    // The stored total is 5, the amount of the picked reward alone.
    EXPECT_EQ(Preferences::GetInt(IntegrationSample::kKey), 5);
    test::Click("OK");
    // The pick started a new countdown, so this tap must open no choice, and the total stays at 5.
    test::Click("claim");
    test::Play(1.f);
    EXPECT_FALSE(test::TextVisible("Choose your reward"));
    EXPECT_EQ(Preferences::GetInt(IntegrationSample::kKey), 5);
    EXPECT_TRUE(test::TextVisible("0 Days 00:59:5"));
}

TEST(TimedRewards, StoredStateOutlivesComponentsThatNeverHeardTheClockStart) {
    test::StartGameIn(test::kEmptyLot);
    // A claim 10 minutes old leaves 50 of the 60 minutes. After a moment of play the display reads
    // 49 minutes and some seconds.
    const std::string claimed = (DateTime::Now() - TimeSpan::FromMinutes(10)).ToText("O");
    Preferences::SetString(kTimedKey, claimed);
    auto& timed = SceneObject::Create("timed").Add<TimedRewards>();
    timed.ReadSettings(DataFile::Parse(
        R"({"maxTime": 3600, "rewards": [{"id": "coins", "name": "Coins", "quantity": 50, "icon": "toll"}]})", "t"));
    // Switched off before it has read its time, it has nothing to store over the claim.
    timed.object().SetActive(false);
    EXPECT_EQ(Preferences::GetString(kTimedKey), claimed);
    timed.object().SetActive(true);
    test::Play(1.f);
    EXPECT_THAT(timed.GetFormattedTime(), testing::StartsWith("0 Days 00:49:")) << "the stored claim counts";

    // A time that does not read counts as none: the countdown starts now, and is stored.
    Preferences::SetString(kTimedKey, "last tuesday");
    timed.Initialize();
    EXPECT_FALSE(timed.canClaim);
    // The unreadable text has been replaced by a time that parses; otherwise the countdown would
    // start afresh with every scene.
    EXPECT_TRUE(DateTime::Parse(Preferences::GetString(kTimedKey)));

    // A day's missions, and a component of a later scene that hears only the clock's ticks: it keeps them.
    auto& first = SceneObject::Create("missions").Add<DailyMissions>();
    first.ReadSettings(Missions());
    first.Initialize();
    const std::string active = first.GetActiveMissionProgress()->missionId;
    first.RegisterProgress(active, 3);
    // The day and the mission are copied out before the component is destroyed, because the
    // reference is not valid after that.
    const std::string day = first.playerProgress->missionDateStr;
    Destroy(first.object());
    // A frame passes so that the old component is gone before the new one is made.
    test::PlayFrames(1);
    auto& later = SceneObject::Create("missions").Add<DailyMissions>();
    later.ReadSettings(Missions());
    // Initialize is left out on purpose: the clock's tick has to make the component load the
    // stored day and not draw a new one.
    test::Play(1.f);
    ASSERT_NE(later.GetActiveMissionProgress(), nullptr);
    EXPECT_EQ(later.playerProgress->missionDateStr, day);
    EXPECT_EQ(later.GetActiveMissionProgress()->missionId, active);
    // The 3 registered by the first component came back through the preferences, the only link
    // between the two.
    EXPECT_EQ(later.GetActiveMissionProgress()->progress, 3.0);
}
