/*
 * Starts a scene and leaves it for the next. Creation sets the game state and clears the pause
 * flags; Start then loads the shared scenes additively, and after a short wait CheckGameScene
 * opens the menu or the HUD. The way out is LoadGameScene, which closes panels, resumes, silences
 * the music and saves before it hands the name to SceneHandler.
 */
#include "shell/flow/GameScene.h"

#include "engine/core/Scene.h"
#include "engine/data/DateTime.h"
#include "engine/platform/Preferences.h"
#include "shell/Hooks.h"
#include "shell/adverts/AdManager.h"
#include "shell/flow/LoadingScreen.h"
#include "shell/flow/MenuMusic.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SceneHandler.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/GameplayUI.h"
#include "shell/menu/MainMenu.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/UITopBar.h"

using namespace engine;

namespace KorvelStudios {

namespace {

// CheckGameScene uses GameUI::Instance, so the wait has to outlast the loading of the UI scene.
constexpr float kSettleSeconds = 0.3f;

void CloseScreens(GameUI& root) {
    if (root.gameplay) root.gameplay->Close();
    ShellHooks::CloseGameplayPanels();
    UITopBar::CloseTopBar();
    ShellHooks::CloseTopBarScreens();
    root.SetRaycastEnabled(true);
}

}  // namespace

void GameScene::OnCreate() {
    if (GameStateType == KorvelStudios::GameStateType::menu) GameState::SetMenuState(true);
    if (GameStateType == KorvelStudios::GameStateType::gameplay) GameState::SetGameplayState(true);
    currentScene = Scenes::Active().Name();
    PauseGameManager::Initialize();
}

void GameScene::Start() {
    // Remembered before the additive loads, so the later check compares the scene this object
    // started in.
    activeScene_ = Scenes::Active();
    Scenes::Load(scene_game_main_codes, LoadMode::Additive);
    // The UI root survives scene switches, so only the first scene brings it in.
    if (!GameUI::Instance) Scenes::Load(scene_game_ui, LoadMode::Additive);
    CallAfter(kSettleSeconds, [this] { CheckGameScene(); });
    if (GameStateType == KorvelStudios::GameStateType::gameplay) lastGameplayScene = activeScene_->Name();
}

void GameScene::CheckGameScene() {
    const GameUI& root = *GameUI::Instance;
    if (activeScene_->Name() == mainMenuGameScene) {
        root.menu->Open();
        root.gameplay->Close();
        ShellHooks::ForgetPlayerPoses();
    }
    if (GameStateType == KorvelStudios::GameStateType::gameplay) {
        root.menu->Close();
        root.gameplay->Open();
    }
}

void GameScene::OnApplicationPause(bool paused) {
    if (paused) Preferences::SetString("lastapptime", DateTime::Now().ToText());
}

void GameScene::LoadGameScene(const std::string& scene_name) {
    if (GameUI::Instance) CloseScreens(*GameUI::Instance);
    // Comes after the panels are closed: resuming asks again whether a full-screen panel is open,
    // and one that still was would keep the HUDs hidden.
    PauseGameManager::ForceResumeGame();
    ShellHooks::PauseMusic();
    MenuMusic::Stop();
    GameMain::Save();
    SceneHandler::LoadScene(scene_name, true);
    // Comes after LoadScene, which throws for an unknown name before the screen has covered
    // anything.
    LoadingScreen::SetEnable(true);
}

void GameScene::LoadGameSceneWithAD(const std::string& scene_name) {
    AdManager::ShowInterAd(Owner::Forever(), [scene_name](InterAdState) { LoadGameScene(scene_name); });
}

}  // namespace KorvelStudios
