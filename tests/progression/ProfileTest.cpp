/*
 * Checks the profile panel: its statistics rows, the change of name and the copying of the
 * player's id. The tests alter money through the game's own functions or type into the field, let
 * frames pass, and read the visible text. Stored values are read back as well, so a change that
 * only reached the screen does not pass.
 */
#include "engine/platform/Clipboard.h"
#include "engine/ui/InputField.h"
#include "progression/stats/PlayerPerfilUI.h"
#include "progression/stats/PlayerStatsManager.h"
#include "shell/Hooks.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

// Seeds the profile first, then goes through the start button to the player item in the top bar.
// The wait for the title matters, because the tests use the panel right after.
void OpenProfile() {
    test::SeedProfile();
    test::StartGameIn("MainMenu");
    ASSERT_TRUE(test::TextAppears("Começar"));
    test::Click("Começar");
    test::Click("top_bar/safe/items/player");
    ASSERT_TRUE(test::TextAppears("Estatísticas"));
}

}  // namespace

TEST(Profile, TheMoneyRowsFollowEveryPayoutAndPurchase) {
    OpenProfile();
    GameMain::AddPlayerMoney(250);
    GameMain::AddPlayerMoney(-100);
    // Sets the balance to what it already is. The difference is 0, so neither row may move: 250
    // earned and 100 spent stay as they are.
    GameMain::SetPlayerMoney(GameMain::PlayerMoney());
    test::PlayFrames(2);
    EXPECT_TRUE(test::TextVisible("$ 250,00"));
    EXPECT_TRUE(test::TextVisible("$ 100,00"));
    EXPECT_EQ(DataLoader::Read("player")["player_stats"]["lucro_total"]["value"].AsInt(), 250);

    // A booking saturates instead of wrapping round.
    PlayerStatsManager::BookProfit(std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerStatsManager::lucroTotal()["value"].AsInt(), std::numeric_limits<int>::max());

    PlayerStatsManager::DeleteAll();
    // The panel stays open, so its rows have to follow the deletion without being opened again.
    test::PlayFrames(2);
    EXPECT_TRUE(test::TextVisible("0 Km/h"));
    EXPECT_FALSE(test::TextVisible("$ 250,00"));
}

TEST(Profile, KeepsANameOfTwoCharactersAndCopiesTheId) {
    OpenProfile();
    ui::InputField& field = *PlayerPerfilUI::Instance->playerNameInputField;
    field.SetText("Z");
    test::PlayFrames(1);
    test::Click("Salvar");
    EXPECT_TRUE(test::TextAppears("Este nome é muito curto"));
    test::Play(1.f);
    test::Click("answers/confirm");
    test::Play(1.5f);
    // After a refusal the panel stays open and the old name is kept, so the player can correct the
    // entry.
    EXPECT_TRUE(PlayerPerfilUI::IsShowing());
    EXPECT_EQ(GameDataHandle::PlayerName(), "Ana");

    // Two characters but three bytes in UTF-8; the name has to come back from storage unchanged.
    field.SetText("Zé");
    test::PlayFrames(1);
    test::Click("Salvar");
    EXPECT_FALSE(test::TextVisible("Este nome é muito curto"));
    EXPECT_FALSE(PlayerPerfilUI::IsShowing());
    EXPECT_EQ(DataLoader::Read("player")["player_name"].AsText(), "Zé");

    // Saving closed the panel, so it is opened again through the hook.
    ShellHooks::OpenPlayerProfile();
    test::PlayFrames(2);
    EXPECT_TRUE(test::TextVisible("ID Convidado: " + GameDataHandle::UserUID()));
    test::Click("Copiar ID");
    // The clipboard gets the bare id, without the label it is shown with.
    EXPECT_EQ(Clipboard::Text(), GameDataHandle::UserUID());
    EXPECT_TRUE(test::TextAppears("ID Copiado com sucesso"));
}
