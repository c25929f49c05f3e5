/*
 * Holds the panels of the interface and links them to the pause model. A panel that opens or
 * closes calls CheckOverlappingUI; PauseGameManager then asks IsOverlappingUI what is open and
 * answers through OnPause, which hides or shows the HUDs. The static methods that touch the root
 * test Instance first, so they can be called before the UI scene has loaded.
 */
#include "shell/menu/GameUI.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "shell/Hooks.h"
#include "shell/Persistent.h"
#include "shell/flow/IntroController.h"
#include "shell/flow/LoadingScreen.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/menu/GameplayUI.h"
#include "shell/menu/MainMenu.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/ui/GameSettignsUIManager.h"
#include "shell/ui/PauseGameScreen.h"
#include "shell/ui/UIComponent.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UIEffects.h"
#include "shell/ui/UITopBar.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr float kFadeSeconds = 0.15f;

// A panel that does not exist counts as closed.
bool IsOpen(Ref<UIPanel> panel) {
    return panel && panel->isOpen;
}

}  // namespace

void GameUI::OnCreate() {
    if (!KeepFirstInstance(Instance, *this)) return;
    cg = object().GetOrAdd<ui::CanvasGroup>();
    // These start switched off, but must be found before they first open.
    const Ref<UIPanel> panels[] = {topBar,       dialog, loadingScreen, pauseGameScreen,
                                   gameSettigns, menu,   musicPlayerUI, photoModeUI};
    for (const Ref<UIPanel>& panel : panels)
        if (panel) panel->EnsureCreated();
    // Comes last, so the splash overlay fades only after the panels have been created.
    IntroController::Close();
}

void GameUI::CheckOverlappingUI() {
    PauseGameManager::UpdatePaused();
}

bool GameUI::IsOverlappingUI() {
    // The settings and the pause screen are asked directly; other full-screen panels answer
    // through the hook.
    return ShellHooks::IsFullScreenPanelOpen() || IsOpen(GameSettignsUIManager::instance) ||
           IsOpen(PauseGameScreen::Instance);
}

// UpdatePaused calls this, so nothing in here may call CheckOverlappingUI, or the two would call
// each other without end.
void GameUI::OnPause(bool paused) {
    ShellHooks::SetHudsHidden(paused);
    if (Instance && Instance->gameplay) Instance->gameplay->SetGameplayScreen(!paused);
}

void GameUI::FadeUI(bool value) {
    ShellHooks::FadeHuds(value, kFadeSeconds);
    if (Instance) UIEffects::Fade(Instance->cg, value, kFadeSeconds, true);
}

void GameUI::RefreshUI() {
    if (!Instance) return;
    UIComponentManager::UpdateComponents();
    if (Instance->topBar) Instance->topBar->UpdateUI();
}

void GameUI::OnMoneyUpdate() {
    RefreshUI();
    if (Instance && Instance->gameplay) Instance->gameplay->OnUpdateMoney();
}

// Opens a dialog when the answer is no, so it suits the moment of buying, not a test that runs on
// each refresh.
bool GameUI::CheckMoneyWithMessage(int price) {
    const bool canPay = GameDataHandle::HasMoney(price);
    if (!canPay) GameDialogMessages::DontHaveMoney();
    return canPay;
}

void GameUI::DoBackAction() {
    // A copy, because an action often installs the next one.
    if (const std::function<void()> action = OnBackButtonPress) action();
}

void GameUI::SetRaycastEnabled(bool value) {
    cg->SetBlocksRaycasts(value);
}

void GameUI::OpenSettings() {
    gameSettigns->Open();
}

void GameUI::OpenPauseGameMenu() {
    pauseGameScreen->Open();
}

// 125.7 s gives 2 and 5, so "02:05". Minutes do not roll over into hours: 3725 s gives "62:05".
std::string GameUI::FormatTimer(float timeInSeconds) {
    return fmt::format("{:02}:{:02}", FloorToInt(timeInSeconds / 60.f), FloorToInt(std::fmod(timeInSeconds, 60.f)));
}

}  // namespace KorvelStudios
