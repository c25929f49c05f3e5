/*
 * Follows the game from its splash through scene switches and measures them in real seconds. A
 * switch saves the profile, lifts the pause and keeps a loading screen up until the loader is
 * done, while the flags in SceneHandler tell whether one is under way. The other tests cover a
 * name that does not exist, slower devices and objects that are disabled in one game state.
 */
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/ui/EventSystem.h"
#include "shell/Hooks.h"
#include "shell/flow/AutoDisableOnGameState.h"
#include "shell/flow/GameScene.h"
#include "shell/flow/IntroController.h"
#include "shell/flow/LoadingScreen.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SceneHandler.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/GameplayUI.h"
#include "shell/menu/MainMenu.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/settings/AutoGraphics.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

/// Real seconds from a scene switch until the loader is done.
double SecondsToLoad(const char* scene) {
    // Only the difference counts, so a test can measure several loads one after another.
    const double start = Time::RealNow();
    GameScene::LoadGameScene(scene);
    EXPECT_TRUE(test::PlayUntil([] { return !SceneHandler::isLoadingScene; }));
    return Time::RealNow() - start;
}

}  // namespace

TEST(SceneFlow, TheSplashLastsSevenSecondsAndItsOverlayCoversTheMenusArrival) {
    test::StartGameIn("Startup");
    ASSERT_TRUE(test::PlayUntil([] { return Scenes::Active().Name() == "MainMenu"; }));
    EXPECT_NEAR(Time::RealNow(), 7.15, 0.06);
    // The menu is already the active scene here, yet a touch would still land on the intro's
    // overlay. It takes up to another 1.7 s until the intro is gone.
    EXPECT_EQ(ui::EventSystem::HitTest({100, 100})->Path(), "Intro/overlay");
    test::Play(1.7f);
    EXPECT_FALSE(IntroController::Instance);
    EXPECT_TRUE(GameState::MenuState());
}

TEST(SceneFlow, ASwitchSavesUnpausesAndHidesBehindTheLoadingScreen) {
    test::SeedProfile();
    test::StartGameIn(test::kEmptyLot);
    // The reference is taken before the switch and used after it, which shows that the same
    // interface object survives the change of scene.
    const Ref<GameUI> root = GameUI::Instance;
    int posesForgotten = 0;
    ShellHooks::ForgetPlayerPoses.Connect(Owner::Forever(), [&] { ++posesForgotten; });
    GameDataHandle::SetMoney(42);
    PauseGameManager::SetPaused(true);

    GameScene::LoadGameScene("MainMenu");
    // A second request during a switch is ignored, so the game ends up in the main menu and the
    // poses are forgotten once, not twice.
    SceneHandler::LoadScene(test::kEmptyLot, true);  // dropped
    // No frame has been played since the call, so both the save and the end of the pause happen
    // inside LoadGameScene itself.
    EXPECT_EQ(DataLoader::Read("player")["money"].AsInt(), 42);
    EXPECT_EQ(Time::Scale(), 1.f);
    test::Play(2.f);
    EXPECT_TRUE(test::TextVisible("Carregando"));
    // Loading is complete after two seconds, but the screen stays up for longer.
    EXPECT_EQ(SceneHandler::progress, 1.f);

    ASSERT_TRUE(test::PlayUntil([] { return !LoadingScreen::instance->object().ActiveSelf(); }));
    EXPECT_EQ(GameScene::currentScene, "MainMenu");
    EXPECT_EQ(GameScene::lastGameplayScene, test::kEmptyLot);
    EXPECT_TRUE(root->menu->isOpen && !root->gameplay->isOpen);
    EXPECT_EQ(Scenes::FindAll<GameUI>().size(), 1u);
    EXPECT_EQ(posesForgotten, 1);
}

TEST(SceneFlow, AWeakDeviceWaitsThreeSecondsLonger) {
    test::StartGameIn(test::kEmptyLot);
    EXPECT_NEAR(SecondsToLoad(test::kEmptyLot), 4.1, 0.12);
    Device::Current().processorCount = 2;
    // The new processor count takes effect only when the detection runs again. The same load then
    // takes 7.1 s instead of 4.1 s.
    AutoGraphics::AutoGraphicsDetect();
    EXPECT_NEAR(SecondsToLoad(test::kEmptyLot), 7.1, 0.12);
}

TEST(SceneFlow, AnUnknownSceneLeavesTheLoaderFree) {
    test::StartGameIn(test::kEmptyLot);
    EXPECT_THROW(SceneHandler::LoadScene("Atlantis", true), std::invalid_argument);
    // A failed request must not leave either flag set, or later switches would be dropped as if
    // one were still running.
    EXPECT_FALSE(SceneHandler::loadingScene || SceneHandler::isLoadingScene);

    // The same scene is loaded again, so its name cannot show the change. The reference to the old
    // instance becoming empty does.
    const Ref<Scene> before = Scenes::Active();
    SceneHandler::LoadScene(Scenes::IndexOf(test::kEmptyLot), true);
    test::Play(1.5f);
    EXPECT_FALSE(before || SceneHandler::isLoadingScene);
}

TEST(SceneFlow, ObjectsCanBeKeptOutOfOneGameState) {
    GameState::SetGameplayState(true);
    GameState::SetMenuState(false);
    SceneObject &menuOnly = SceneObject::Create("a"), &worldOnly = SceneObject::Create("b");
    // disableOn names the state in which the object is switched off, so the one meant for the menu
    // lists gameplay.
    menuOnly.Add<AutoDisableOnGameState>().disableOn = GameStateType::gameplay;
    worldOnly.Add<AutoDisableOnGameState>().disableOn = GameStateType::menu;
    test::PlayFrames(1);
    EXPECT_FALSE(menuOnly.ActiveSelf());
    EXPECT_TRUE(worldOnly.ActiveSelf());
}
