#pragma once

#include "engine/core/Tween.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

/// The part of the HUD that shows both on foot and at the wheel: the pause and tablet buttons, and the money toast.
class GameplayUI : public UIPanel {
public:
    engine::Ref<engine::SceneObject> appsNotificationsIcon;  ///< the mark on the tablet's button; optional
    engine::Ref<engine::SceneObject> gameplayScreen;         ///< hidden while the game is paused
    /// Its parent is the strip that slides; the strip's parent has the canvas group.
    engine::Ref<engine::ui::Text> moneyNotification;

    void OnPanelCreate() override;
    void Open() override;
    bool isShowing() const { return isOpen && gameplayScreen->ActiveSelf(); }
    void SetGameplayScreen(bool value) { gameplayScreen->SetActive(value); }
    /// Shows the change, and then the new total.
    void OnUpdateMoney();

private:
    void Start() override;
    void Update() override;
    void WatchPauseKey();
    void PlaceToast(float shown);
    engine::Tween SlideToast(float from, float to);

    int lastMoney_ = 0;
    bool couldPause_ = false;  ///< in the frame before
    engine::Tween toast_;
};

}  // namespace KorvelStudios
