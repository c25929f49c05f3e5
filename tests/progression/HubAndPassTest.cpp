/*
 * Checks the rewards hub and the pass as a player meets them in the menu. The hub tests pay out
 * the social pages and walk the truck task through its states, watching which tab, text and button
 * show. The pass tests select rungs against a given experience and feed broken definitions to the
 * reader. Payouts are checked in the balance, in the profit statistic and, where it matters, in
 * the stored profile, since the hub counts as profit and the pass does not.
 */
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Preferences.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/garage/VehicleTaskReward.h"
#include "progression/pass/PasseDatabase.h"
#include "progression/pass/PasseUI.h"
#include "progression/rewards/PremiosUI.h"
#include "progression/stats/PlayerStatsManager.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/ui/UIList.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Game::Passe;

namespace {

// The experience decides which rungs of the pass are reached, so the pass test passes its own.
void StartInTheMenu(int xp = 100) {
    test::SeedProfile(test::Profile("Ana", 1000, xp));
    test::StartGameIn("MainMenu");
    ASSERT_TRUE(test::TextAppears("Começar"));
    test::Click("Começar");
}

}  // namespace

TEST(RewardsHub, EachPageOpensAndPaysOnceAndTheFlagsChooseTheTab) {
    std::vector<std::string> opened;
    // Records the addresses the game asks to open, so the test can count them.
    InterceptOpenUrl([&](const std::string& url) { opened.push_back(url); });
    StartInTheMenu();
    test::Click("rewards");
    EXPECT_TRUE(test::TextAppears("Visite as páginas do jogo")) << "the social tab while any page is unpaid";

    test::Click("instagram/open");
    // A second tap opens the page again but pays nothing more: two addresses, and 1000 + 1000 =
    // 2000.
    test::Click("instagram/open");
    test::Play(1.5f);
    EXPECT_EQ(GameDataHandle::Money(), 2000);
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(test::TextAppears("Você recebeu +$1000"));
    test::Play(1.f);
    test::Click("answers/confirm");
    test::Play(1.f);
    EXPECT_TRUE(test::TextVisible("RESGATADA"));

    // The reward dialog has to be confirmed before the next row is clicked, as it lies over the
    // page.
    for (const char* row : {"youtube/open", "facebook/open"}) {
        test::Click(row);
        test::Play(1.5f);
        test::Click("answers/confirm");
        test::Play(1.f);
    }
    EXPECT_EQ(GameDataHandle::Money(), 4000);
    // Three pages at 1000 each. The 1000 the profile began with is no profit, so the balance is
    // 4000 and this is 3000.
    EXPECT_EQ(PlayerStatsManager::lucroTotal()["value"].AsInt(), 3000);
    // The tab is chosen on opening, so the hub is closed and opened again to see the new choice.
    PremiosUI::Instance->Close();
    PremiosUI::Instance->Open();
    test::PlayFrames(2);
    EXPECT_TRUE(test::WidgetVisible("wheel/open")) << "the rewards tab once every page is paid";
}

TEST(Pass, PaysAReachedRungOnceAndNeverTheFirst) {
    StartInTheMenu(2500);
    PasseUI& pass = *PasseUI::Instance;
    pass.Open();
    test::PlayFrames(2);
    EXPECT_TRUE(test::TextVisible("Dineiro 200"));
    const int money = GameDataHandle::Money();
    // Rung 0 never pays, rung 1 is tried twice, 6 is the last one reached and 7 lies beyond. What
    // remains is 200 + 450.
    for (const int rung : {0, 1, 1, 6, 7}) pass.list->Select(rung);
    // 2500 experience reach rung 6: rungs 1 and 6 pay, straight into the money and not as profit.
    EXPECT_EQ(GameDataHandle::Money(), money + 200 + 450);
    EXPECT_EQ(PlayerStatsManager::lucroTotal()["value"].AsInt(), 0);
    const Json saved = DataLoader::Read("player")["passe"];
    EXPECT_EQ(saved["item_1"].AsInt(), 1);
    // A refused rung must leave no entry, or it would read as claimed once the player gets there.
    EXPECT_FALSE(saved.Has("item_0") || saved.Has("item_7"));

    // A claim of another type reads as not claimed, and the car of rung 15 joins the garage.
    GameData::player["passe"].Set("item_6", "1");
    GameDataHandle::SetXP(6000);
    pass.list->Select(6);
    pass.list->Select(15);
    EXPECT_EQ(GameDataHandle::Money(), money + 200 + 450 + 450);
    // Searches the whole saved garage as text, so the place of the car in it does not matter.
    EXPECT_THAT(DataLoader::Read("garage").ToText(), testing::HasSubstr("3b7d52c4-91e6-4f0a-8c35-6a1e0d94b7f2"));
}

TEST(Pass, ItsFileIsCheckedAtStartUp) {
    const auto read = [](std::string_view text) { return PasseDatabase::Read(DataFile::Parse(text, "pass.json")); };
    // Each definition is wrong in one respect: no experience per level, no rungs, an unknown car,
    // an unknown kind of reward. The last line reads a minimal valid one, which shows that the
    // errors come from those respects and not from the common form.
    EXPECT_THROW(read(R"({"xpPerLevel": 0, "levels": [{"rewardType": "None"}]})"), DataError);
    EXPECT_THROW(read(R"({"xpPerLevel": 400, "levels": []})"), DataError);
    EXPECT_THROW(read(R"({"xpPerLevel": 400, "levels": [{"rewardType": "Car", "key": "no-such-car"}]})"), DataError);
    EXPECT_THROW(read(R"({"xpPerLevel": 400, "levels": [{"rewardType": "fuel"}]})"), DataError);
    EXPECT_EQ(read(R"({"xpPerLevel": 400, "levels": [{"rewardType": "None"}]})").passeLevels.size(), 1u);
}

TEST(RewardsHub, TheTasksRowFollowsTheGaragesTruckTask) {
    StartInTheMenu();
    PremiosUI& hub = *PremiosUI::Instance;
    hub.Open();
    hub.OpenTarefasTab();
    test::PlayFrames(2);
    EXPECT_TRUE(test::TextVisible("Ainda não concluída."));
    EXPECT_FALSE(test::WidgetVisible("energia_contra_tempo/claim") ||
                 test::WidgetVisible("energia_contra_tempo/check"));

    const VehicleTaskReward* task = PremiosUI::TruckTask();
    // The task is looked up and may be absent, so the test stops here before using the pointer.
    ASSERT_NE(task, nullptr);
    ASSERT_EQ(task->taskName, "Caminhão da NRV Energia");
    // What the energy company's 15 repairs unlock, the shop's claim, the transport and the handing over write.
    const std::function<void()> steps[] = {
        [&] { task->Unlock_With_Timer(); },
        [&] { task->SetClaimed(true); },
        [&] { task->CompleteTimer(); },
        [&] { task->SetCompleted(true); },
    };
    const char* said[] = {"O caminhão espera por você na loja", "a caminho da sua garagem", "receba-o na loja",
                          "já está na sua garagem"};
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step]();
        // The steps change the task behind the hub's back, so it is told to read the state again.
        hub.UpdateUI();
        test::PlayFrames(2);
        EXPECT_TRUE(test::TextVisible(said[step])) << said[step];
        EXPECT_TRUE(test::WidgetVisible("energia_contra_tempo/check")) << said[step];
        EXPECT_FALSE(test::WidgetVisible("energia_contra_tempo/claim")) << "the shop hands the truck out";
    }
}
