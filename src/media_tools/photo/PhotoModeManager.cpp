/*
 * Swaps the game's camera for the free one and back, and runs the panel shown meanwhile. Entering
 * opens the panel, remembers and switches off the game's camera, then hands its settings and pose
 * to the free one. Leaving by key or panel goes through BackToGame, which closes the panel before
 * the cameras are switched back. The panel never moves the camera itself: its controls write
 * shared input values that the fly camera reads every frame. A photo hides the controls, waits
 * briefly, and gets them back through the screenshot signal.
 */
#include "media_tools/photo/PhotoModeManager.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenInput.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "media_tools/capture/Screenshot.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/menu/GameUI.h"

using namespace engine;
using namespace KorvelStudios;

void PhotoModeManager::OnCreate() {
    // The first manager keeps the slot; a later one leaves the shared state alone when it is
    // destroyed.
    if (!instance) instance = this;
    if (!flyCamera) flyCamera = object().GetInChildren<Cameras::FlyCamera>(Inactive::Include);
}

void PhotoModeManager::OnDestroy() {
    // With its scene gone, photo mode would hold the panel open over a camera that no longer exists.
    if (instance.Get() != this) return;
    if (isEnabled) {
        isEnabled = false;
        if (lastCamera) lastCamera->SetEnabled(true);
        lastCamera = nullptr;
        if (PhotoModeUI::instance && PhotoModeUI::instance->isOpen) PhotoModeUI::instance->Close();
        OnPhotoModeDisable();
        GameUI::CheckOverlappingUI();
    }
}

void PhotoModeManager::EnablePhotoMode() {
    const Ref<Camera> game = Camera::Main();
    // Everything needed is checked before anything changes, so a refused call leaves the game's
    // camera and the panel as they were.
    if (isEnabled || !game || !instance || !instance->flyCamera || !PhotoModeUI::instance) return;
    PhotoModeUI::instance->Open();
    lastCamera = game;
    game->SetEnabled(false);
    Cameras::FlyCamera& fly = *instance->flyCamera;
    if (Camera* free = fly.cameraTarget.Get()) {
        free->fieldOfView = game->fieldOfView;
        free->farClip = game->farClip;
        // It draws the town as the game's camera does.
        free->nearClip = game->nearClip;
        free->cullingMask = game->cullingMask;
        free->background = game->background;
        free->renderShadows = game->renderShadows;
        free->renderPostProcessing = game->renderPostProcessing;
        free->allowHdr = game->allowHdr;
        free->haze = game->haze;
    }
    // Must precede SetEnabled, which derives yaw and pitch from this pose.
    fly.SetCameraTransform(game->transform());
    isEnabled = true;
    fly.SetEnabled(true);
    OnPhotoModeEnabled();
}

void PhotoModeManager::DisablePhotoMode() {
    if (!isEnabled) return;
    // Cleared before the signal, so listeners find photo mode off and a repeated call from one of
    // them returns at once.
    isEnabled = false;
    if (instance && instance->flyCamera) instance->flyCamera->SetEnabled(false);
    if (lastCamera) lastCamera->SetEnabled(true);
    OnPhotoModeDisable();
}

// The former parent is not recorded; a caller that wants the camera back there has to keep it.
void PhotoModeManager::SetCameraParent(Transform& parent) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    camera->transform().SetParent(&parent);
    camera->transform().SetLocalPose({}, Quat(1.f, 0.f, 0.f, 0.f));
}

void PhotoModeManager::Update() {
    // O typed into a text field stays a letter.
    if (Device::IsMobile() || Input::TextFieldFocused() || !Input::KeyPressed(Key::O)) return;
    if (!isEnabled) return EnablePhotoMode();
    // Leaves through the panel, since DisablePhotoMode alone would not close it.
    if (PhotoModeUI::instance) PhotoModeUI::instance->BackToGame();
}

namespace KorvelStudios {

void PhotoModeUI::OnPanelCreate() {
    if (!instance) instance = this;
    if (controlsUI) {
        controlsUI->SetActive(true);
        cgControls = controlsUI->GetOrAdd<ui::CanvasGroup>();
    }
    if (photoFrame) photoFrame->SetActive(false);
    object().SetActive(false);
}

void PhotoModeUI::OnEnable() {
    // Connected only while the panel is active, so shots taken outside it do not touch its
    // controls.
    Tools::Screenshot::OnTakeScreenshot.Connect(this, &PhotoModeUI::OnFinishScreenShot);
}

void PhotoModeUI::OnDisable() {
    Tools::Screenshot::OnTakeScreenshot.Disconnect(this);
    // Also covers a panel that is deactivated without Close.
    isOpen = false;
}

void PhotoModeUI::Update() {
    // The right stick looks about, as a drag does.
    const Gamepad* gamepad = Input::CurrentGamepad();
    // Without a gamepad zero is written, so a stick's last value does not keep turning the view
    // after it is unplugged.
    const Vec2 look = gamepad ? gamepad->RightStick() : Vec2(0.f);
    OnScreenInput::SetAxis(this, "Camera X", look.x);
    OnScreenInput::SetAxis(this, "Camera Y", look.y);
}

void PhotoModeUI::Open() {
    // OnPanelCreate ends by deactivating the object, so creation has to be over before the panel
    // opens.
    EnsureCreated();
    UIPanel::Open();
    // A visit that ended during a shot must not leave the next one without its controls.
    ShowControls();
    GameUI::CheckOverlappingUI();
}

void PhotoModeUI::Close() {
    UIPanel::Close();
}

void PhotoModeUI::BackToGame() {
    Close();
    PhotoModeManager::DisablePhotoMode();
    // Comes last, when the panel is closed and the mode is off.
    GameUI::CheckOverlappingUI();
}

void PhotoModeUI::TakeScreenShot() {
    if (controlsUI) controlsUI->SetActive(false);
    if (HideInterface) HideInterface->SetActive(false);
    if (photoFrame) photoFrame->SetActive(true);
    // The delay lets frames without the controls be drawn before the picture is saved.
    SequenceEvent::CallDelay(
        this, [] { Tools::Screenshot::SaveScreenshot(); }, kShutterDelay);
}

void PhotoModeUI::OnFinishScreenShot() {
    ShowControls();
}

// Derives the whole visible state from hideControls, so it can be called at any time, whatever a
// shot has switched off.
void PhotoModeUI::ShowControls() {
    if (controlsUI) controlsUI->SetActive(true);
    if (HideInterface) HideInterface->SetActive(hideControls);
    if (photoFrame) photoFrame->SetActive(false);
    if (cgControls) {
        cgControls->SetAlpha(hideControls ? 0.f : 1.f);
        // Hidden controls stay active at zero alpha, so they must also let touches through or they
        // would catch them unseen.
        cgControls->SetBlocksRaycasts(!hideControls);
    }
}

void PhotoModeUI::SwitchHideControls() {
    hideControls = !hideControls;
    ShowControls();
}

void PhotoModeUI::Move(Vec2 value) {
    photoModeInputs::touch_movement = value;
}

// The sign picks the direction and 0 clears both flags. The value holds until the next call, so
// releasing a button has to send 0.
void PhotoModeUI::SetVertical(int value) {
    photoModeInputs::vertical_up = value > 0;
    photoModeInputs::vertical_down = value < 0;
}

void PhotoModeUI::SetZoom(int value) {
    photoModeInputs::zoom = float(value);
}

void PhotoModeUI::SetSpeed(int value) {
    photoModeInputs::fast = value != 0;
}

void PhotoModeUI::ChangeCameraMode() {
    if (PhotoModeManager::instance && PhotoModeManager::instance->flyCamera)
        PhotoModeManager::instance->flyCamera->ChangeCameraMode();
}

}  // namespace KorvelStudios
