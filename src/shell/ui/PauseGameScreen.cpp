/*
 * Runs the pause menu and the ways out of it. Open and OpenNow share Enter, which pauses the
 * player and starts the map preview; Close hides the menu but leaves the game paused, so that
 * another screen can take over. Resuming is a separate step, done by BackToGame or photo mode
 * after a delay. isOpen tells whether the menu is showing, while isPaused outlasts it and lets a
 * late resume see that the player has returned.
 */
#include "shell/ui/PauseGameScreen.h"

#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "shell/Hooks.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/RewardAd.h"
#include "shell/flow/GameScene.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameMain.h"
#include "shell/settings/AudioSettingsManager.h"
#include "shell/ui/GameSettignsUIManager.h"
#include "shell/ui/PlayerAndMoneyInfo.h"
#include "shell/ui/TouchScreeenHelper.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UITopBar.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kResumeDelay = 1.f, kPhotoModeDelay = 0.3f;
constexpr float kCleanEnough = 0.05f;
constexpr int kCleaningPrice = 500;
constexpr const char* kCleaningTitle = "Limpar o carro agora";

void AnnounceCleaned() {
    UIDialog::RequestShowDialog("Aviso", "O Veículo foi limpo com sucesso!");
}

void CleanForAdvert() {
    AdManager::ShowRewardAd(Owner::Forever(), [](AdState state) {
        // Just a completed advert earns the cleaning. The vehicle is looked up again, as it may
        // have gone while the advert ran.
        if (state != AdState::Completed || !ShellHooks::PlayerVehicleDust()) return;
        ShellHooks::CleanPlayerVehicle();
        AnnounceCleaned();
    });
}

void CleanForMoney() {
    // Runs when the dialog is answered, so the vehicle is checked anew. It comes first in the
    // test: without a vehicle, the money check and its message are skipped. Nothing is charged
    // unless both hold.
    if (!ShellHooks::PlayerVehicleDust() || !GameUI::CheckMoneyWithMessage(kCleaningPrice)) return;
    ShellHooks::CleanPlayerVehicle();
    GameMain::AddPlayerMoney(-kCleaningPrice);
    AnnounceCleaned();
}

}  // namespace

void PauseGameScreen::OnPanelCreate() {
    if (!Instance) Instance = this;
    panel = transform().Find("panel")->object().Get<ui::CanvasGroup>();
    panel->SetShown(false);
    playerAndMoneyInfo = object().GetInChildren<PlayerAndMoneyInfo>(Inactive::Include);
    // Comes last, after the lookups: the screen stays inactive until it is opened.
    object().SetActive(false);
}

void PauseGameScreen::Open() {
    Enter();
    // The buttons take no input until the fade-in is complete.
    panel->SetBlocksRaycasts(false);
    Tween::Fade(panel, 1.f, kFadeSeconds).OnComplete([this] { panel->SetBlocksRaycasts(true); });
}

void PauseGameScreen::OpenNow() {
    Enter();
    panel->SetShown(true);
}

void PauseGameScreen::Enter() {
    EnsureCreated();
    // A fade-out still under way would hide the screen again and leave the game paused for good.
    Tween::KillAll(panel);
    UIPanel::Open();
    UITopBar::CloseTopBar();
    isPaused = true;
    PauseGameManager::SetPlayerPaused(true);
    ShellHooks::StartMapPreview();
    cancelCurrentJobButton->SetActive(ShellHooks::IsJobRunning());
    playerAndMoneyInfo->Open();
}

void PauseGameScreen::Close() {
    EnsureCreated();
    // Cleared at once, although UIPanel::Close waits for the fade to end. Update and BackToGame
    // therefore treat the menu as closed during those 0.2 s.
    isOpen = false;
    Tween::KillAll(this);
    Tween::KillAll(panel);
    panel->SetBlocksRaycasts(false);
    ShellHooks::StopMapCamera();
    Tween::Fade(panel, 0.f, kFadeSeconds).OnComplete([this] { UIPanel::Close(); });
}

void PauseGameScreen::BackToGame() {
    if (isOpen) Close();
    // Cleared now, while the player stays paused for kResumeDelay. If Enter sets it again within
    // that second, the resume below does nothing.
    isPaused = false;
    const auto resume = [this] {
        // Unless the player has come back to the pause menu meanwhile.
        if (!isPaused) PauseGameManager::SetPlayerPaused(false);
    };
    SequenceEvent::CallDelay(object(), resume, kResumeDelay);
}

void PauseGameScreen::GoToMainMenu() {
    std::string message = "Deseja voltar para o menu inicial?";
    if (ShellHooks::IsJobRunning()) message += "\n O trabalho atual e o progresso não salvo será perdido";
    UIDialog::RequestShowDialog("Aviso", message, true, [self = Ref(this)] { self->LeaveForMainMenu(); });
}

void PauseGameScreen::LeaveForMainMenu() {
    // Time and audio return to normal before the advert, ahead of the scene change.
    Time::SetScale(1.f);
    AudioSettingsManager::OnResumeGame();
    ShellHooks::PauseMusic();
    // The advert's state is ignored, so the main menu loads however the advert ended.
    AdManager::ShowInterAd(this, [this](AdState) {
        isPaused = false;
        Close();
        GameScene::LoadGameScene(GameScene::mainMenuGameScene);
    });
}

void PauseGameScreen::OpenSettings() {
    if (GameSettignsUIManager::instance) GameSettignsUIManager::instance->Open();
}

void PauseGameScreen::OpenMap() {
    // Checked before Close, so that without a map the menu simply stays open.
    if (!ShellHooks::HasMap()) return;
    Close();
    ShellHooks::OpenMap();
}

void PauseGameScreen::OpenMusicPlaylist() {
    Close();
    ShellHooks::OpenMusicPlaylist();
}

void PauseGameScreen::ResetPlayerPosition() {
    ShellHooks::ResetPlayerVehicle();
    BackToGame();
}

void PauseGameScreen::OpenModoPhoto() {
    Close();
    ShellHooks::EnablePhotoMode();
    // The delay of 0.3 s is longer than the menu's fade of 0.2 s. Unlike in BackToGame, the resume
    // is unconditional, and isPaused stays true until it runs.
    const auto resume = [this] {
        isPaused = false;
        PauseGameManager::SetPlayerPaused(false);
    };
    SequenceEvent::CallDelay(object(), resume, kPhotoModeDelay);
}

void PauseGameScreen::CleanVehicleNow() {
    // An empty result means there is no vehicle to clean.
    const std::optional<float> dust = ShellHooks::PlayerVehicleDust();
    if (!dust) return;
    // A dust level of 0.03 counts as clean, while 0.05 itself still gets an offer. The free
    // cleaning by advert goes first; the paid one is offered when no advert can be shown.
    if (*dust < kCleanEnough) {
        UIDialog::RequestShowDialog("Aviso", "O Veículo já está limpo!");
    } else if (RewardAd::CanShow()) {
        UIDialog::RequestDialog_WatchAD(
            kCleaningTitle, "Deseja limpar o veículo grátis agora, assistindo à um anuncio?", CleanForAdvert);
    } else {
        UIDialog::RequestShowDialog(
            kCleaningTitle, fmt::format("Deseja limpar o veículo agora por ${0}", kCleaningPrice), true, CleanForMoney);
    }
}

void PauseGameScreen::CancelCurrentJob() {
    Close();
    cancelCurrentJobButton->SetActive(false);
    ShellHooks::CancelCurrentJob();
    // Close has already cleared isOpen, so this does not close the menu twice and just schedules
    // the resume.
    BackToGame();
}

void PauseGameScreen::Update() {
    if (!isOpen) return;
    const Gamepad* gamepad = Input::CurrentGamepad();
    // isGamepad makes each branch act once per change of input device. Selecting on every frame
    // would keep pulling the focus back to the first option.
    if (gamepad && gamepad->sentInput && !isGamepad) {
        isGamepad = true;
        ui::EventSystem::SetSelected(panel->transform().Find("Options")->Child(0).object().Get<ui::Selectable>());
    } else if (TouchScreeenHelper::IsTouch && isGamepad) {
        isGamepad = false;
        ui::EventSystem::SetSelected(nullptr);
    }
}

}  // namespace KorvelStudios
