/*
 * Checks the daily login calendar from two sides. One test writes claim records straight into the
 * loaded profile and reads back which day the calendar offers. The other goes through the menu
 * panel, claims a day and follows the money, the log and the countdown. Both enter through the
 * same helper, because the calendar and its panel are reached through static instances that are
 * dereferenced once the menu is up.
 */
#include "engine/data/DateTime.h"
#include "progression/daily/DailyRewardsUI.h"
#include "shell/network/CloudClock.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

// The profile is seeded before the game starts, so the start-up code already finds the calendar
// state. A failed ASSERT leaves only this helper, not the test that called it.
void StartInTheMenu(Json calendar) {
    Json profile = test::Profile();
    profile["player"].Set("daily_reward", std::move(calendar));
    test::SeedProfile(profile);
    test::StartGameIn("MainMenu");
    ASSERT_TRUE(test::TextAppears("Começar"));
    test::Click("Começar");
}

// Counts back from the cloud clock. A negative argument gives a time in the future: HoursAgo(-30)
// lies 30 hours ahead.
std::string HoursAgo(double hours) {
    return (CloudClock::Instance()->GetTime() - TimeSpan::FromHours(hours)).ToText("O");
}

}  // namespace

TEST(Calendar, OffersTheDayThatTheStoredClaimLeadsTo) {
    StartInTheMenu(Json::Object());
    DailyRewards& calendar = *DailyRewards::instance;
    struct Case {
        Json lastDay;
        std::string time;
        int available;
    };
    // From the last day and the hours since, day 1 gives 0 (nothing) after 2 hours and day 2 after
    // 25, while day 3 after 49 hours falls back to day 1.
    const Case cases[] = {
        {Json(), "", 1},
        {1, HoursAgo(2), 0},
        {1, HoursAgo(25), 2},
        {6, HoursAgo(25), 7},
        {7, HoursAgo(25), 1},             // after the last day
        {3, HoursAgo(49), 1},             // a gap of two days
        {3, HoursAgo(-30), 4},            // a clock turned back counts the hours as they are
        {"three", HoursAgo(25), 1},       // a last day of another type reads as 0
        {12, HoursAgo(25), 1},            // beyond a shorter calendar
        {-4, HoursAgo(25), 1},            // damaged
        {2, "yesterday, about noon", 1},  // a time that does not read counts as none
    };
    for (const Case& check : cases) {
        // CheckRewards takes no argument, so what is set through this object has to reach
        // GameData::player.
        Json state = GameData::player["daily_reward"].AsObject();
        state.Set("LastReward_daily_rewards", check.lastDay);
        state.Set("LastRewardTime_daily_rewards", check.time);
        calendar.CheckRewards();
        EXPECT_EQ(calendar.availableReward, check.available) << check.lastDay.ToText() << " " << check.time;
    }
}

TEST(Calendar, ShowsOverTheMenuAndPaysADayOnceHoweverOftenItIsClaimed) {
    StartInTheMenu(Json::Object());
    EXPECT_TRUE(test::TextAppears("Day 1"));
    const int money = GameDataHandle::Money();
    PanelDailyRewards& panel = *DailyRewardsUIManager::instance->calendarDailyRewards;
    test::Click("Resgatar");
    // Calls the handler directly after the click, so the second claim does not depend on the
    // button still being there. The balance may rise by 100 once.
    panel.OnClickClaim();
    test::PlayFrames(2);
    EXPECT_EQ(GameDataHandle::Money(), money + 100);
    EXPECT_TRUE(test::Logged("trying to claim the same reward twice"));
    EXPECT_TRUE(test::TextAppears("Você ganhou!"));
    test::Play(1.f);
    test::Click("Receber");
    // The text stops at the minutes, so the seconds already played do not matter.
    EXPECT_TRUE(test::TextAppears("0 Days 23:59"));
    EXPECT_TRUE(test::WidgetVisible("buttons/close"));
}
