#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/render/Camera.h"
#include "engine/ui/Forward.h"
#include "media_tools/photo/FlyCamera.h"
#include "shell/ui/UIPanel.h"

/// Switches between the game's camera and the free one, and says so.
class PhotoModeManager : public engine::Component {
public:
    static inline engine::Ref<PhotoModeManager> instance;
    static inline bool isEnabled = false;
    /// The game camera that photo mode switched off.
    static inline engine::Ref<engine::Camera> lastCamera;
    static inline engine::Signal<> OnPhotoModeEnabled;
    static inline engine::Signal<> OnPhotoModeDisable;

    engine::Ref<KorvelStudios::Cameras::FlyCamera> flyCamera;

    /// Nothing while it is on, or without a game camera, a panel or a manager.
    static void EnablePhotoMode();
    static void DisablePhotoMode();
    static void SetCameraParent(engine::Transform& parent);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
};

namespace KorvelStudios {

/// The photo panel: the shutter, the flight controls, and the frame that a photo is taken in.
class PhotoModeUI : public UIPanel {
public:
    static constexpr float kShutterDelay = 0.2f;  ///< real time, with the frame showing

    static inline engine::Ref<PhotoModeUI> instance;

    engine::Ref<engine::SceneObject> controlsUI, HideInterface, photoFrame;
    bool hideControls = false;
    engine::Ref<engine::ui::CanvasGroup> cgControls;

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    void BackToGame();
    void TakeScreenShot();
    void SwitchHideControls();
    void Move(engine::Vec2 value);
    void SetVertical(int value);
    void SetZoom(int value);
    void SetSpeed(int value);
    void OnFinishScreenShot();
    void ChangeCameraMode();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowControls();
};

}  // namespace KorvelStudios
