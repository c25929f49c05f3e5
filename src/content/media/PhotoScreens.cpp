/*
 * Builds the photo mode's screen and its free camera as two separate pieces, and also the speed
 * line particles. On the screen, buttons and stick all report to one PhotoModeUI component, while
 * the look pad writes to two input axes instead. That component in turn holds references to the
 * groups it can show or hide: the controls, the button that brings them back, and the photo frame.
 * The camera rig belongs to the driving scene and is reached through PhotoModeManager; neither
 * builder passes the other a reference.
 */
#include "content/media/PhotoScreens.h"

#include "characters/controls/UIVirtualButton.h"
#include "characters/controls/UIVirtualStick.h"
#include "content/ui/RootScreens.h"
#include "engine/input/OnScreenInput.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OnScreenControls.h"
#include "media_tools/photo/PhotoModeManager.h"
#include "media_tools/visual/SpeedLines.h"
#include "shell/Layers.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

// The look factors go to the axis pad, where a finger gets about half of the mouse's.
constexpr float kMouseLook = 0.25f, kFingerLook = 0.12f;
constexpr float kStickSize = 184.f, kKnobSize = 80.f;
constexpr float kFrameInset = 24.f, kFrameLine = 2.f, kCornerLength = 56.f, kCornerLine = 6.f;

/// While held, `press` with 1 or -1; released, with 0.
Widget HoldButton(Widget parent, std::string name, ui::Sprite icon, PhotoModeUI& photo, void (PhotoModeUI::*press)(int),
                  int value) {
    const Widget button = parent.HudButton(std::move(name), std::move(icon));
    auto& held = button.Add<UIVirtualButton>();
    // One setter serves both buttons of a pair, because the sign travels in `value`: "up" sends 1,
    // "down" sends -1, and releasing either sends 0. `photo` is captured by reference, so it has
    // to outlive the connection.
    held.buttonStateOutputEvent.Connect(photo, [&photo, press, value](bool down) { (photo.*press)(down ? value : 0); });
    return button;
}

void AddStick(Widget controls, PhotoModeUI& photo) {
    const Widget base = controls.Panel("stick", Colors().glass, kRound).Size(kStickSize, kStickSize).Blocking();
    // The offset is measured to the base's centre, which becomes the pivot on the next line: 56 +
    // 184 / 2 = 148 leaves 56 between the stick's rim and the edges, the same margin as the flight
    // buttons have.
    base.rect().Pin(kBottomLeft, Vec2(56.f + kStickSize / 2.f));
    base.rect().SetPivot(kCenter);
    const Widget knob = base.Panel("knob", Colors().text.WithAlpha(0.85f), kRound).Size(kKnobSize, kKnobSize);
    knob.Icon("open_with", 40.f).Tint(Colors().page);
    auto& stick = base.Add<UIVirtualJoystick>();
    stick.containerRect = base.rect();
    stick.handleRect = knob.rect();
    stick.joystickOutputEvent.Connect(photo, [&photo](Vec2 deflection) { photo.Move(deflection); });
}

void AddFlightButtons(Widget controls, PhotoModeUI& photo) {
    const Widget right = controls.Row("flight", 16.f).Pin(kBottomRight, {-56.f, 56.f});
    const Widget height = right.Column("height", 16.f);
    HoldButton(height, "up", "keyboard_arrow_up", photo, &PhotoModeUI::SetVertical, 1).KeyCap("E");
    HoldButton(height, "down", "keyboard_arrow_down", photo, &PhotoModeUI::SetVertical, -1).KeyCap("Q");
    const Widget zoom = right.Column("zoom", 16.f);
    HoldButton(zoom, "zoom_in", "zoom_in", photo, &PhotoModeUI::SetZoom, 1);
    HoldButton(zoom, "zoom_out", "zoom_out", photo, &PhotoModeUI::SetZoom, -1);
    // Speed has no opposite button, so its setter receives 1 while held and 0 afterwards.
    HoldButton(right.Column("speed", 16.f), "fast", "fast_forward", photo, &PhotoModeUI::SetSpeed, 1).KeyCap("Shift");
}

/// A thin white frame with a mark in each corner, and the game's name, in which a photo is taken.
void AddFrame(Widget screen, PhotoModeUI& photo) {
    const Widget frame = screen.Group("photo_frame").Fill();
    const Color line = kWhite.WithAlpha(0.85f);
    frame.Panel("edge", line).Dock(kTop, kFrameLine, {kFrameInset, kFrameInset});
    frame.Panel("edge", line).Dock(kBottom, kFrameLine, {kFrameInset, kFrameInset});
    frame.Panel("edge", line).Dock(kMiddleLeft, kFrameLine, {kFrameInset, kFrameInset});
    frame.Panel("edge", line).Dock(kMiddleRight, kFrameLine, {kFrameInset, kFrameInset});
    for (const Vec2 corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
        // Anchors run from 0 to 1 with y upwards, so `inward` points to the middle of the screen:
        // the top left corner (0, 1) gives (1, -1).
        const Vec2 inward{corner.x < 0.5f ? 1.f : -1.f, corner.y < 0.5f ? 1.f : -1.f};
        // Half the mark's thickness is taken off, 24 - 3 = 21, so that the 6 wide mark reaches
        // from 21 to 27 and straddles the start of the thin line at 24.
        const Vec2 at = inward * (kFrameInset - kCornerLine / 2.f);
        frame.Panel("corner", kWhite).Size(kCornerLength, kCornerLine).Pin(corner, at);
        frame.Panel("corner", kWhite).Size(kCornerLine, kCornerLength).Pin(corner, at);
    }
    frame.Label("TARVANE", Type::Heading)
        .Named("brand")
        .Shadow()
        .Pin(kBottomRight, {-kFrameInset - 24.f, kFrameInset + 16.f});
    photo.photoFrame = frame;
}

void BuildPhotoPanel(Widget sheet) {
    const Widget screen = sheet.Group("photo_mode").Fill();
    auto& photo = screen.Add<PhotoModeUI>();
    // The look pad fills the screen and blocks the pointer, so it has to be created before the
    // controls. Later siblings lie above it and get their presses first.
    screen.Group("look").Fill().Blocking().Add<ui::AxisPad>("Camera X", "Camera Y",
                                                            Device::IsMobile() ? kFingerLook : kMouseLook);

    const Widget controls = screen.Hud("controls");
    photo.controlsUI = controls;
    controls.Button("back", "Voltar", Look::Glass, "arrow_back")
        .Pin(kTopLeft, {kMargin, -kMargin})
        .KeyCap("O")
        .OnClick(photo, &PhotoModeUI::BackToGame);
    const Widget tools = controls.Row("tools", 16.f).Pin(kTopRight, {-kMargin, -kMargin});
    tools.HudButton("mode", "3d_rotation").OnClick(photo, &PhotoModeUI::ChangeCameraMode);
    tools.HudButton("hide", "visibility_off").OnClick(photo, &PhotoModeUI::SwitchHideControls);
    // The shutter binds its key and gamepad button here through Shortcut; the other buttons of
    // this screen get only a key cap.
    controls.HudButton("shutter", "photo_camera", 96.f)
        .Pin(kBottom, {0.f, Device::IsMobile() ? 40.f : 104.f})
        .KeyCap("Espaço")
        .Shortcut(Key::Space, GamepadButton::South)
        .OnClick(photo, &PhotoModeUI::TakeScreenShot);
    AddStick(controls, photo);
    AddFlightButtons(controls, photo);
    if (!Device::IsMobile())
        controls.KeyHints({{"WASD", "Voar"}, {"Arrastar", "Olhar"}, {"Roda", "Zoom"}}).Named("hints");

    // The button that brings the controls back has its own group beside `controls`. As a child of
    // it, it would vanish together with what it is meant to restore. It calls the same method as
    // the "hide" button, so that one method switches both ways.
    photo.HideInterface = screen.Hud("show")
                              .HudButton("show_controls", "visibility", 56.f)
                              .Pin(kTopRight, {-kMargin, -kMargin})
                              .OnClick(photo, &PhotoModeUI::SwitchHideControls);
    AddFrame(screen, photo);
}

}  // namespace

void RegisterPhotoScreens() {
    AddRootScreen(Sheet::Menus, BuildPhotoPanel);
}

void AddPhotoMode() {
    SceneObject& root = SceneObject::Create("PhotoMode");
    auto& manager = root.Add<PhotoModeManager>();
    SceneObject& pivot = root.AddChild("FlyCamera");
    auto& fly = pivot.Add<Cameras::FlyCamera>();
    // The trigger layer is left out, so the volumes that places put on it do not match this mask.
    fly.cameraLayerMask = MaskOf(Layers::kDefault, Layers::kRoad, Layers::kTerrain);
    fly.fixedChild = true;
    fly.cameraTarget = pivot.AddChild("Camera").Add<Camera>();
    manager.flyCamera = fly;
    // The fly camera starts switched off, as the player begins by driving; the manager keeps the
    // reference to it.
    fly.SetEnabled(false);
}

void AddSpeedLines() {
    SceneObject& object = SceneObject::Create("SpeedLines");
    auto& particles = object.Add<ParticleSystem>();
    particles.settings.lifetime = {1.2f, 2.f};
    // The particles have no speed of their own. They fade in over the first 15% of their life and
    // out over the last 30%: for a life of 2, that is 0.3 in and 0.6 out.
    particles.settings.speed = {0.f};
    particles.settings.colorOverLife =
        Gradient{{{0.f, kWhite.WithAlpha(0.f)}, {0.15f, kWhite}, {0.7f, kWhite}, {1.f, kWhite.WithAlpha(0.f)}}};
    // Additive, so that they shine at night too instead of darkening with it.
    particles.settings.blend = Blend::Additive;
    // Nothing is emitted merely because the object is enabled; SpeedLines below is given the
    // system to control.
    particles.settings.playOnEnable = false;
    auto& lines = object.Add<SpeedLines>();
    lines.ParticleSystem = particles;
}

}  // namespace content
