#pragma once

#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class PlayerAndMoneyInfo;

/// The pause menu.
class PauseGameScreen : public UIPanel {
public:
    static inline engine::Ref<PauseGameScreen> Instance;

    engine::Ref<engine::ui::CanvasGroup> panel;
    engine::Ref<engine::SceneObject> cancelCurrentJobButton;
    engine::Ref<PlayerAndMoneyInfo> playerAndMoneyInfo;
    bool isGamepad = false;
    bool isPaused = false;  ///< here, or in a screen that was opened from here and comes back

    void OnPanelCreate() override;
    void Open() override;
    /// Without the fade, for the screens that come back.
    void OpenNow();
    /// Leaves the game paused.
    void Close() override;

    void BackToGame();
    void GoToMainMenu();
    void OpenSettings();
    void OpenMap();
    void OpenMusicPlaylist();
    void ResetPlayerPosition();
    void OpenModoPhoto();
    void CleanVehicleNow();
    void CancelCurrentJob();

private:
    void Update() override;
    void Enter();
    void LeaveForMainMenu();
};

}  // namespace KorvelStudios
