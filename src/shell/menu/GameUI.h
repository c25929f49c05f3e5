#pragma once

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine::ui {
class CanvasGroup;
}

namespace KorvelStudios {

class GameSettignsUIManager;
class GameplayUI;
class LoadingScreen;
class MainMenu;
class PauseGameScreen;
class UIDialog;
class UIPanel;
class UITopBar;
class WelcomeGameUI;

/// The root of the user interface. The first one lasts for the whole process.
class GameUI : public engine::Component {
public:
    static inline engine::Ref<GameUI> Instance;
    /// What the top bar's back button does. There is one action at a time.
    static inline std::function<void()> OnBackButtonPress;

    engine::Ref<engine::ui::CanvasGroup> cg;
    engine::Ref<MainMenu> menu;
    engine::Ref<UITopBar> topBar;
    engine::Ref<UIDialog> dialog;
    engine::Ref<LoadingScreen> loadingScreen;
    engine::Ref<WelcomeGameUI> welcomeGameUI;
    engine::Ref<GameplayUI> gameplay;
    engine::Ref<PauseGameScreen> pauseGameScreen;
    engine::Ref<UIPanel> musicPlayerUI;
    engine::Ref<UIPanel> photoModeUI;
    engine::Ref<GameSettignsUIManager> gameSettigns;

    /// Full-screen panels call this when they open and close, and answer ShellHooks::IsFullScreenPanelOpen.
    static void CheckOverlappingUI();
    static bool IsOverlappingUI();
    /// Hides or shows the HUDs. For the pause model only.
    static void OnPause(bool paused);
    /// Fades the whole interface in or out, for cutscenes.
    static void FadeUI(bool value);

    static void RefreshUI();
    /// RefreshUI and the HUD's money toast.
    static void OnMoneyUpdate();
    /// Whether the player can pay; a dialog says so when not.
    static bool CheckMoneyWithMessage(int price);

    static void ClearBackAction() { OnBackButtonPress = nullptr; }
    void DoBackAction();
    void SetRaycastEnabled(bool value);
    void OpenSettings();
    void OpenPauseGameMenu();

    /// "02:05"
    static std::string FormatTimer(float timeInSeconds);

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
