/*
 * Opens and leaves the main menu, and keeps it in step with the profile and the rental. Open
 * subscribes OnLoadGame to both signals and starts a routine that checks the rental; OnLoadGame
 * then shows either the menu or the name panel. Sub-screens hide the menu's object and store a
 * back action in GameUI, which BackKey runs before it considers quitting.
 */
#include "shell/menu/MainMenu.h"

#include "engine/core/Frame.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "shell/Hooks.h"
#include "shell/flow/GameScene.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/WelcomeGameUI.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UITopBar.h"

using namespace engine;

namespace KorvelStudios {

using Layout = UITopBar::topBarType;

void MainMenu::Open() {
    UIPanel::Open();
    if (!Instance) Instance = this;
    version->SetText(GameState::GameBuildVersionString());
    OnLoadGame();

    // Ends the watcher of an earlier Open, so that repeated opening leaves one running.
    StopAllRoutines();
    Run(WatchRental());
    const auto reload = [this] { OnLoadGame(); };
    // Connect gets the list element itself; a std::list does not move its elements as others are
    // added or removed.
    GameDataHandle::onGamedataLoad.Connect(toProfile_.emplace_back(), reload);
    ShellHooks::OnRentalUpdated.Connect(toRental_.emplace_back(), reload);
}

// For callers that need the menu back without new subscriptions or another pass through
// OnLoadGame.
void MainMenu::OpenWithoutReload() {
    UIPanel::Open();
    UITopBar::SetTopBarState(Layout::Menu);
}

void MainMenu::CloseMenu() {
    Close();
    UITopBar::CloseTopBar();
    ShellHooks::ShowDailyRewards(false);
}

void MainMenu::OnLoadGame() {
    WelcomeGameUI& namePanel = *GameUI::Instance->welcomeGameUI;
    namePanel.Close();
    OpenWithoutReload();
    ShellHooks::ShowDailyRewards(true);
    ShellHooks::SpawnShowcaseVehicle();
    ShellHooks::CheckRental();
    // The menu is already open here, so a nameless profile takes back the top bar and the rewards
    // through CloseMenu. WelcomeGameUI::SetPlayerName brings them back once a name is stored.
    if (GameDataHandle::PlayerNoName()) {
        namePanel.Open();
        CloseMenu();
    }
}

Routine MainMenu::WatchRental() {
    for (;;) {
        co_await Seconds(0.3f);
        ShellHooks::CheckRental();
    }
}

void MainMenu::EndOne(Subscriptions& subscriptions) {
    // pop_back on an empty list is undefined, and the list can be empty, as OpenWithoutReload
    // shows the menu without subscribing.
    if (!subscriptions.empty()) subscriptions.pop_back();
}

void MainMenu::StartGame() {
    CloseMenu();
    GameScene::LoadGameSceneWithAD(gameplayScene);
    EndOne(toProfile_);
    EndOne(toRental_);
}

void MainMenu::GoToGarage() {
    CloseMenu();
    GameScene::LoadGameScene(GameScene::vehicleGarageScene);
    EndOne(toProfile_);
    EndOne(toRental_);
}

void MainMenu::OpenLojaDeRoupas() {
    // Checked before anything is hidden, so that without a shop the menu simply stays.
    if (!ShellHooks::HasClothesShop()) return;
    ShellHooks::ShowClothesShop(true);
    object().SetActive(false);
    EndOne(toRental_);
    UITopBar::SetTopBarState(Layout::MoneyBackPlayer);
    GameUI::OnBackButtonPress = [menu = Ref(this)] {
        // A full Open, which reads the profile again and renews the rental subscription ended
        // above.
        menu->Open();
        ShellHooks::ShowClothesShop(false);
        UITopBar::SetTopBarState(Layout::Menu);
    };
}

void MainMenu::OpenVehicleRewardsLevel() {
    ShellHooks::ShowLevelRewardVehicles(true);
    object().SetActive(false);
    UITopBar::SetTopBarState(Layout::MoneyBackPlayer);
    GameUI::OnBackButtonPress = [menu = Ref(this)] {
        // No subscription was ended on this way out, so making the object active is enough and
        // Open would add a second pair.
        menu->object().SetActive(true);
        ShellHooks::ShowLevelRewardVehicles(false);
        UITopBar::SetTopBarState(Layout::Menu);
    };
}

void MainMenu::BackKey() {
    if (GameUI::OnBackButtonPress) {
        GameUI::Instance->DoBackAction();
        return;
    }
    if (Device::IsMobile() || Device::IsEditor()) return;
    // Quitting saves, as closing the window does.
    UIDialog::RequestShowDialog("Sair", "Deseja sair do jogo?", true, [] { Application::Quit(); });
}

}  // namespace KorvelStudios
