/*
 * Works the pause screen in an empty lot by button, key and gamepad, with the dialogs, adverts and
 * screens it leads to. The fixture seeds a profile, starts the game and ties the two job hooks to
 * its `working` flag. Opening stops the game's time at once, but closing restores it only after a
 * delay, so the tests advance the game with Play and look at both the texts and Time::Scale. The
 * waits are chosen around those delays and belong to what is tested.
 */
#include "engine/core/Scene.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Device.h"
#include "shell/Hooks.h"
#include "shell/adverts/RewardAd.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/PauseGameScreen.h"
#include "shell/ui/UIDialog.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

namespace KorvelStudios {
namespace {

using namespace engine;
using test::Play;
using test::TextVisible;

class PauseScreen : public testing::Test {
protected:
    PauseScreen() {
        // Seeded before the start, which loads it. 499 is one short of the 500 that a cleaning
        // costs.
        test::SeedProfile(test::Profile("Ana", 499));
        test::StartGameIn(test::kEmptyLot);
        ShellHooks::IsJobRunning.Connect([this] { return working; });
        ShellHooks::CancelCurrentJob.Connect([this] { working = false; });
    }
    static void Open() {
        PauseGameScreen::Instance->Open();
        Play(0.3f);
    }
    // Waits on both sides of the click, so a dialog has time to come up first and its answer time
    // to take effect before the next check.
    static void Answer(std::string_view button) {
        Play(0.6f);
        test::Click(button);
        Play(0.6f);
    }

    bool working = false;
};

TEST_F(PauseScreen, TheGameResumesASecondAfterItClosesUnlessItIsReopened) {
    Open();
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_FALSE(TextVisible("Cancelar trabalho"));
    test::Click("Continuar");
    // Reopening has to call off the resume that the first closing set going. After 2 s, well past
    // that delay, the game must still be paused.
    Open();  // during the fade-out
    Play(2.f);
    EXPECT_TRUE(TextVisible("Continuar"));
    EXPECT_TRUE(PauseGameManager::IsPlayerPaused);

    InputEvents::PressKey(Key::Escape);
    // At 0.9 s the screen is gone but time still stands; at 1.1 s it runs. The two checks enclose
    // the delay of one second.
    Play(0.9f);
    EXPECT_FALSE(TextVisible("Continuar"));
    EXPECT_EQ(Time::Scale(), 0.f);
    Play(0.2f);
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(PauseScreen, StaysOpenWhenThereIsNoMapToOpen) {
    Open();
    test::Click("Mapa");
    Play(0.5f);
    EXPECT_TRUE(TextVisible("Continuar"));
}

TEST_F(PauseScreen, ARunningJobIsWarnedAboutAndCanBeCancelled) {
    working = true;
    Open();
    test::Click("Menu inicial");
    Play(0.6f);
    EXPECT_TRUE(TextVisible("será perdido"));
    // Declines the warning, so the job is still running when it is cancelled by its own button.
    Answer("Cancelar");
    test::Click("Cancelar trabalho");
    Play(1.1f);
    EXPECT_FALSE(working);
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(PauseScreen, AGamepadAloneGetsBackToTheMainMenu) {
    const auto press = [](GamepadButton button, float seconds = 0.05f) {
        InputEvents::GamepadDown(button);
        InputEvents::GamepadUp(button);
        Play(seconds);
    };
    InputEvents::GamepadConnected();
    Open();
    // Nine steps down must end on the button for the main menu. A change to the screen's buttons
    // can call for another count.
    for (int step = 0; step < 9; ++step) press(GamepadButton::DpadDown);
    press(GamepadButton::South, 0.6f);
    EXPECT_TRUE(TextVisible("Deseja voltar para o menu inicial?"));
    // Confirms without moving first, so the dialog has to open with its confirming button
    // selected.
    press(GamepadButton::South);
    EXPECT_TRUE(test::PlayUntil([] { return Scenes::Active().Name() == "MainMenu"; }));
    EXPECT_FALSE(PauseGameScreen::Instance->isPaused);
}

TEST_F(PauseScreen, CleaningCostsMoneyOnlyWhenThereIsADirtyCarAndEnoughOfIt) {
    // Empty means that there is no vehicle to clean, and then no dialog may open. A value is the
    // dust on the car, and 0 is clean.
    std::optional<float> dust;
    ShellHooks::PlayerVehicleDust.Connect([&] { return dust; });
    ShellHooks::CleanPlayerVehicle.Connect([&] { dust = 0.f; });
    PauseGameScreen::Instance->CleanVehicleNow();
    EXPECT_FALSE(UIDialog::instance->ison);

    dust = 0.05f;
    PauseGameScreen::Instance->CleanVehicleNow();
    Answer("Confirmar");
    EXPECT_TRUE(TextVisible("dinheiro suficiente"));
    EXPECT_EQ(dust, 0.05f);
    // Dismisses the message about the missing money, so that the next request starts without a
    // dialog open.
    Answer("Confirmar");

    GameMain::SetPlayerMoney(500);
    PauseGameScreen::Instance->CleanVehicleNow();
    Answer("Confirmar");
    EXPECT_EQ(dust, 0.f);
    // 500 - 500 = 0: exactly the price is enough.
    EXPECT_EQ(GameMain::PlayerMoney(), 0);
}

TEST_F(PauseScreen, AnAdvertCleansTheCarOnlyWhenItIsWatchedToItsEnd) {
    float dust = 1.f;
    ShellHooks::PlayerVehicleDust.Connect([&] { return dust; });
    ShellHooks::CleanPlayerVehicle.Connect([&] { dust = 0.f; });
    // The platform is set before the adverts are initialised, so that they start up as on a phone.
    Device::Current().platform = Platform::Android;
    RewardAd::InitializeReward();
    Open();
    PauseGameScreen::Instance->CleanVehicleNow();
    Answer("Assistir");
    // Closes the advert early, which must leave the dust at 1. The second time it runs to its end
    // and cleans the car, with the 499 untouched and the game still paused.
    Answer("Fechar");
    EXPECT_EQ(dust, 1.f);

    PauseGameScreen::Instance->CleanVehicleNow();
    Answer("Assistir");
    EXPECT_TRUE(test::TextAppears("limpo com sucesso"));
    EXPECT_EQ(dust, 0.f);
    EXPECT_EQ(GameMain::PlayerMoney(), 499);
    EXPECT_EQ(Time::Scale(), 0.f);
}

TEST_F(PauseScreen, ThePlaylistKeepsThePauseAndPhotoModeEndsIt) {
    Open();
    PauseGameScreen::Instance->OpenMusicPlaylist();
    Play(0.5f);
    EXPECT_TRUE(TextVisible("Minhas músicas") && Time::Scale() == 0.f);
    test::Click("music_player/panel/heading/close");  // back to the pause screen
    Play(1.f);
    EXPECT_TRUE(TextVisible("Continuar") && Time::Scale() == 0.f);
    PauseGameScreen::Instance->OpenModoPhoto();
    // Photo mode gives time back within 0.4 s, without the one-second delay of an ordinary
    // closing.
    Play(0.4f);
    EXPECT_TRUE(!TextVisible("Continuar") && Time::Scale() == 1.f);
}

TEST_F(PauseScreen, ADialogIsPaidForOnceHoweverOftenItIsConfirmed) {
    int paid = 0;
    Open();
    UIDialog::RequestShowDialog("Aviso", "Pagar?", true, [&] { ++paid; });
    Play(0.6f);
    // Return is pressed on 20 frames in a row, so presses also arrive after the first has been
    // accepted. Only that first one may run the action.
    for (int frame = 0; frame < 20; ++frame) {
        InputEvents::PressKey(Key::Return);
        test::PlayFrames(1);
    }
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace KorvelStudios
