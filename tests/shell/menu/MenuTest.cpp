/*
 * Walks through the menus and the in-game interface by tapping visible texts, then checks both
 * what is shown and what was saved. Most tests start from a seeded profile, while the first one
 * starts without and therefore meets the name prompt. The shop is reached through hooks, so a test
 * can stand in for it with its own handlers.
 */
#include "engine/input/InputEvents.h"
#include "engine/ui/InputField.h"
#include "shell/Hooks.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/MainMenu.h"
#include "shell/menu/WelcomeGameUI.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameMain.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

void PassTheWelcome() {
    test::StartGameIn("MainMenu");
    ASSERT_TRUE(test::TextAppears("Começar"));
    test::Click("Começar");
}

}  // namespace

TEST(MainMenu, ANewPlayerMustGiveANameOfTwoCharactersFirst) {
    PassTheWelcome();
    ui::InputField& field = *GameUI::Instance->welcomeGameUI->input_playername;
    EXPECT_THAT(field.GetText(), testing::HasSubstr(" "));
    EXPECT_FALSE(test::WidgetVisible("Jogar"));

    // One character, though two bytes in UTF-8. Its rejection shows that the length is counted in
    // characters, just as "Zé" passes with two characters in three bytes.
    field.SetText("É");
    test::PlayFrames(1);
    test::Click("Confirmar");
    EXPECT_TRUE(test::TextVisible("pelo menos 2"));
    EXPECT_FALSE(DataLoader::Read("player").Has("player_name"));

    field.SetText("Zé");
    test::PlayFrames(1);
    test::Click("Confirmar");
    EXPECT_EQ(DataLoader::Read("player")["player_name"].AsText(), "Zé");
    EXPECT_TRUE(test::WidgetVisible("Jogar") && test::WidgetVisible("Zé"));
}

TEST(MainMenu, TheBackButtonReturnsFromTheClothesShop) {
    test::SeedProfile();
    PassTheWelcome();
    ShellHooks::HasClothesShop.Connect([] { return false; });
    MainMenu::Instance->OpenLojaDeRoupas();
    EXPECT_TRUE(test::WidgetVisible("Jogar")) << "there is no shop";

    bool shopShows = false;
    // From here on the answer is yes, so the same call that did nothing before now hides the menu
    // and shows the shop.
    ShellHooks::HasClothesShop.Connect([] { return true; });
    ShellHooks::ShowClothesShop.Connect([&](bool shown) { shopShows = shown; });
    MainMenu::Instance->OpenLojaDeRoupas();
    EXPECT_TRUE(shopShows && !test::WidgetVisible("Jogar"));
    GameUI::Instance->DoBackAction();
    EXPECT_TRUE(!shopShows && test::WidgetVisible("Jogar"));
}

TEST(MoneyToast, AddsUpChangesUntilItHasShownTheTotalAndSkipsThoseMadeInAPause) {
    test::SeedProfile();
    test::StartGameIn(test::kEmptyLot);
    PauseGameManager::SetPlayerPaused(true);
    // Money gained during a pause is added to the balance but brings up no toast, even after the
    // game resumes.
    GameMain::AddPlayerMoney(500);
    PauseGameManager::SetPlayerPaused(false);
    EXPECT_FALSE(test::TextAppears("$", 1.f));

    GameMain::AddPlayerMoney(30);
    EXPECT_TRUE(test::TextAppears("+ $30", 1.f));
    // This arrives while the first change is still on show, so the two are added: 30 - 100 = -70.
    // The total then counts everything: 1000 + 500 + 30 - 100 = 1430.
    GameMain::AddPlayerMoney(-100);
    EXPECT_TRUE(test::TextAppears("- $70", 1.f));
    EXPECT_TRUE(test::TextAppears("$ 1430", 4.f));
    test::Play(4.2f);
    EXPECT_FALSE(test::TextVisible("$"));
}

TEST(GameUI, APriceBeyondThePlayersMoneyIsExplained) {
    test::SeedProfile();
    test::StartGameIn(test::kEmptyLot);
    // The seeded player owns 1000, so a price of exactly that is affordable without a message, and
    // 1001 is the first that is not.
    EXPECT_TRUE(GameUI::CheckMoneyWithMessage(1000));
    EXPECT_FALSE(test::TextAppears("dinheiro suficiente", 1.f));
    EXPECT_FALSE(GameUI::CheckMoneyWithMessage(1001));
    EXPECT_TRUE(test::TextAppears("dinheiro suficiente", 1.f));
}

TEST(GameplayHud, EscapeOpensThePauseScreenAndDoesNotReopenItWhenItCloses) {
    test::StartGameIn(test::kEmptyLot);
    // The first press stops the game and the second resumes it. The wait after each press gives a
    // closing screen time to reopen by mistake, which would put the scale back to 0.
    for (const float scale : {0.f, 1.f}) {
        InputEvents::PressKey(Key::Escape);
        test::Play(1.5f);
        EXPECT_EQ(Time::Scale(), scale);
    }
}
