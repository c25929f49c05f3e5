/*
 * Drives the prize wheel at two depths: first the bare spin component with hand-made weights, then
 * the whole panel as a player meets it, through taps, popups and stored data. The panel tests
 * share one path: a profile with a chosen number of coins is seeded, the game starts at the main
 * menu and the wheel panel is opened. The advert counter and its time live in a single preference
 * as JSON, so a test rewrites that text while the panel is closed and checks what the next opening
 * makes of it.
 */
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "kits/spin_wheel/SpinWheel.h"
#include "progression/rewards/PremiosUI.h"
#include "progression/roleta/Roleta.h"
#include "progression/roleta/RoletaUI.h"
#include "shell/network/CloudClock.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameDataHandle.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

// Counts how often a spin reports its end, which lets a test tell a missing report from a repeated
// one.
struct CountingWheel final : kits::SpinWheel {
    int finished = 0;

protected:
    void OnSpinFinished() override { ++finished; }
};

// Each weight becomes one slice at the same index, so the index returned by Draw() can be compared
// directly with the position in the argument list.
CountingWheel& AddWheel(std::vector<int> chances) {
    auto& wheel = SceneObject::Create("wheel").Add<CountingWheel>();
    for (const int chance : chances) wheel.items.push_back({.amount = 1, .key = "money", .chance = chance});
    return wheel;
}

// The coins go into the profile before the game starts, because the running game takes its state
// from there. The missing button is an EXPECT, as gtest's ASSERT macros cannot be used in a
// function that returns a value. The last half second lets the panel settle before a test looks at
// it.
RoletaUI& OpenTheWheel(int coins) {
    Json profile = test::Profile();
    profile["player"].Set("roleta_coins", coins);
    test::SeedProfile(profile);
    test::StartGameIn("MainMenu");
    EXPECT_TRUE(test::TextAppears("Começar"));
    test::Click("Começar");
    RoletaUI& panel = *PremiosUI::Instance->roletaUI;
    panel.ShowRoletaPanel(true);
    test::Play(0.5f);
    return panel;
}

// Writes the same two keys that the panel reads. The time is counted back from now, so minutesAgo
// = 10 means that ten minutes of the rest have already passed.
void StoreAdverts(int watched, double minutesAgo) {
    // The local time service answers with the device's clock.
    const DateTime last = DateTime::Now() - TimeSpan::FromMinutes(minutesAgo);
    Preferences::SetString(
        RoletaUI::kPreference,
        Json::Object({{"ad_watched", watched}, {"last_time_ad_watched", last.ToText("O")}}).ToText());
}

int StoredAdverts() {
    return Json::Parse(Preferences::GetString(RoletaUI::kPreference))["ad_watched"].AsInt();
}

}  // namespace

TEST(SpinWheel, DrawsByWeightAndNeverASliceWithoutAChance) {
    CountingWheel& wheel = AddWheel({3, 0, 1});
    Random random(7);
    wheel.randomness = &random;
    // With weights 3, 0 and 1, about 3000 of the 4000 draws should fall on slice 0 and 1000 on
    // slice 2. The fixed seed makes the result repeatable, and the tolerance of 0.3 absorbs the
    // spread.
    int wins[3] = {};
    for (int draw = 0; draw < 4000; ++draw) ++wins[wheel.Draw()];
    EXPECT_EQ(wins[1], 0);
    EXPECT_NEAR(double(wins[0]) / wins[2], 3.0, 0.3);

    // When all the weights are zero there is nothing to draw: -1 stands for no slice, and Spin()
    // refuses to start.
    CountingWheel& empty = AddWheel({0, 0});
    EXPECT_EQ(empty.Draw(), -1);
    EXPECT_FALSE(empty.Spin());
}

TEST(SpinWheel, ASpinThatStartedEndsOnceEvenWhenTheWheelIsSwitchedOff) {
    CountingWheel& wheel = AddWheel({1, 1, 1, 1});
    test::PlayFrames(1);
    ASSERT_TRUE(wheel.Spin());
    EXPECT_FALSE(wheel.Spin()) << "one at a time";
    test::Play(1.f);
    // Switching the object off ends the running spin on the spot. Playing a full spin's length
    // after switching it on again shows that no second report follows.
    wheel.object().SetActive(false);
    EXPECT_EQ(wheel.finished, 1);
    EXPECT_FALSE(wheel.IsSpinning());
    wheel.object().SetActive(true);
    test::Play(wheel.spinSeconds);
    EXPECT_EQ(wheel.finished, 1);
}

TEST(Wheel, ThreeSpinsSpendTheCoinsAndPayWhatThePopupShows) {
    RoletaUI& panel = OpenTheWheel(3);
    Roleta& wheel = *panel.roletaPanel.roleta;
    for (int spin = 0; spin < 3; ++spin) {
        // The balances are read anew on every round, since an earlier prize may have changed any
        // of them, the coins included.
        const int money = GameDataHandle::Money(), xp = GameDataHandle::XP(), coins = wheel.coins();
        test::Click("Girar");
        wheel.OnSpinButtonClick();
        EXPECT_EQ(wheel.coins(), coins - 1) << "a second tap while it turns costs nothing";
        ASSERT_TRUE(test::TextAppears("Você ganhou!", 8.f));
        const auto& won = wheel.items.at(std::size_t(wheel.selectedItem));
        EXPECT_EQ(panel.wonPanel.itemCountLabel->GetText(), std::to_string(won.amount));
        // A coin prize is measured against coins - 1, because the spin itself has already taken
        // one. Starting with 3 and winning 2 leaves 4, and 4 - (3 - 1) = 2.
        const int paid = won.key == "money" ? GameDataHandle::Money() - money
                         : won.key == "xp"  ? GameDataHandle::XP() - xp
                                            : wheel.coins() - (coins - 1);
        EXPECT_EQ(paid, won.amount) << won.key;
        test::Play(1.f);
        test::Click("Receber");
        test::Play(1.2f);
    }
    EXPECT_FALSE(test::WidgetVisible("Girar"));
    EXPECT_EQ(DataLoader::Read("player")["roleta_coins"].AsInt(), wheel.coins());
}

TEST(Wheel, ARestGivesOneFreeCoinAndOnlyOne) {
    StoreAdverts(3, 10);
    RoletaUI& panel = OpenTheWheel(0);
    // The rest lasts 30 minutes, so 10 minutes in, and just after opening, a little under 20
    // remain. The last digit is left out so that any second from 50 to 59 matches.
    EXPECT_TRUE(test::TextVisible("Volte em: 00:19:5"));
    panel.ShowRoletaPanel(false);
    test::Play(0.5f);

    StoreAdverts(3, 30);
    panel.ShowRoletaPanel(true);
    test::Play(0.5f);
    EXPECT_EQ(GameDataHandle::RoletaCoins(), 1);
    EXPECT_EQ(StoredAdverts(), 0) << "the end of the rest is stored";

    // The coin is taken away without touching the counter. A reopened panel finds 0 watched
    // adverts and no finished rest, so it gives nothing.
    GameDataHandle::SetRoletaCoins(0);
    panel.ShowRoletaPanel(false);
    test::Play(0.5f);
    panel.ShowRoletaPanel(true);
    test::Play(0.5f);
    EXPECT_EQ(GameDataHandle::RoletaCoins(), 0);
}

TEST(Wheel, AStoredCounterThatDoesNotReadCountsAsNone) {
    RoletaUI& panel = OpenTheWheel(0);
    // In turn: text that is not JSON, JSON that is not an object, a missing time and a time of the
    // wrong type. The panel is closed before each write so that the next opening reads the new
    // text.
    for (const char* stored :
         {"not json", "[3]", R"({"ad_watched": 3})", R"({"ad_watched": 3, "last_time_ad_watched": 5})"}) {
        panel.ShowRoletaPanel(false);
        test::Play(0.5f);
        Preferences::SetString(RoletaUI::kPreference, stored);
        panel.ShowRoletaPanel(true);
        test::Play(0.5f);
        EXPECT_TRUE(panel.CanWatchAd_Timer()) << stored;
        EXPECT_FALSE(test::TextVisible("Volte em")) << stored;
    }
}
