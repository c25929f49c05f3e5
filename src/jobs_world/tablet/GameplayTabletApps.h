#pragma once

#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

/// The tablet, from which the player opens the job apps.
class GameplayTabletApps : public UIPanel {
public:
    static inline engine::Ref<GameplayTabletApps> instance;
    /// An offer has arrived since the tablet was last opened.
    static inline bool HasNewJobAvaliable = false;

    engine::Ref<engine::Transform> contentAppsGrid;            ///< each app has a text "notificationsCount" below it
    engine::Ref<engine::SceneObject> blockNotificationButton;  ///< its child "ison" marks the blocked state

    static bool IsShowing() { return instance && instance->isOpen; }
    static void CloseTablet();

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;

    void TurnNotificationsBlock();
    void UpdateNotificationButton();
    /// Says so in a dialog when he is.
    static bool PlayerIsWorking();
    void Taxi();
    void FastFood();
    void Entregas();

private:
    void Update() override { ShowCounts(); }
    void LoadApps();
    void ShowCounts();

    engine::Ref<engine::ui::Text> taxi_NotiCount, food_NotiCount, obj_NotiCount;
};

}  // namespace KorvelStudios
