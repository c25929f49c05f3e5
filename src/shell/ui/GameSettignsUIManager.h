#pragma once

#include "shell/ui/SettingsPages.h"
#include "shell/ui/UIPanel.h"

namespace engine {
class Json;
}

namespace KorvelStudios {

/// The settings screen. It applies when a graphics or audio slider is let go, at every change of page, and on closing.
class GameSettignsUIManager : public UIPanel {
public:
    enum Page { kGraphics, kAudio, kControls, kGameplay, kOthers };

    static inline engine::Ref<GameSettignsUIManager> instance;

    AudioSettignsUI audioUI;
    GraphicsSettignsUI graphicsUI;
    ControlsSettingsUI controlsUI;
    GameSettingsUIManager gameSettingsUI;
    engine::Ref<engine::ui::Text> gameVersion, deviceId;
    engine::Ref<engine::SceneObject> othersPanel;
    engine::Ref<UITab> firstTab;  ///< of the page buttons

    /// The settings document.
    static engine::Json& data();

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    void OpenTab(int i);
    void Apply();
    void CalibrateGyro();
    void CopyDeviceID();

private:
    void ShowPage(int page);
};

}  // namespace KorvelStudios
