/*
 * Builds the on-foot HUDs from shared pieces: a look pad, a stick and buttons. The walker's
 * controls publish named axes and buttons through OnScreenInput, while the first-person buttons
 * call a bridge component that holds the BrambleInputs. Both builders lay the look pad down before
 * the HUD, so that the stick and buttons come above it and a press on them does not turn the view.
 */
#include "content/characters/OnFootControls.h"

#include "characters/controls/UICanvasControllerInput.h"
#include "characters/controls/UIVirtualButton.h"
#include "characters/controls/UIVirtualStick.h"
#include "characters/first_person/CharacterUI.h"
#include "characters/walker/CharacterUI.h"
#include "content/ui/Widget.h"
#include "engine/input/OnScreenInput.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/OnScreenControls.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

constexpr float kStickSize = 184.f, kKnobSize = 80.f;
// Compared with the length of the deflection, so diagonals count too: (0.7, 0.7) is 0.99 long and
// runs, (0.6, 0.6) is 0.85 and walks.
constexpr float kRunDeflection = 0.95f;
constexpr Vec2 kJumpPlace{-48.f, 56.f}, kSecondPlace{-176.f, 40.f};

/// The mouse wheel over the look pad zooms the camera.
class WheelZoom : public Component, public ui::IScrollHandler {
public:
    // Needs to sit on the pad's own object to get its scroll events. A scroll of 2 nudges the zoom
    // axis by 1.2.
    void OnScroll(const ui::PointerEvent& event) override {
        OnScreenInput::NudgeAxis("Camera Zoom", event.scroll.y * 0.6f);
    }
};

Widget LookPad(Widget parent, std::string xAxis, std::string yAxis, float sensitivity) {
    Widget pad = parent.Group("look").Fill().Blocking();
    pad.Add<ui::AxisPad>(std::move(xAxis), std::move(yAxis), sensitivity);
    return pad;
}

/// Publishes the two axes.
UIVirtualJoystick& Stick(Widget hud, const char* xAxis, const char* yAxis) {
    Widget base = hud.Panel("stick", Colors().glass, kRound).Size(kStickSize, kStickSize).Blocking();
    base.rect().Pin(kBottomLeft, Vec2(56.f + kStickSize / 2.f));
    // With the pivot in the middle, the pinned offset of 56 + 92 = 148 is that of the stick's
    // centre, which leaves a margin of 56 to the left and below.
    base.rect().SetPivot(kCenter);
    Widget knob = base.Panel("knob", Colors().text.WithAlpha(0.85f), kRound).Size(kKnobSize, kKnobSize);
    knob.Icon("directions_walk", 40.f).Tint(Colors().page);

    auto& stick = base.Add<UIVirtualJoystick>();
    stick.containerRect = base.rect();
    stick.handleRect = knob.rect();
    stick.joystickOutputEvent.Connect(stick, [&stick, xAxis, yAxis](Vec2 deflection) {
        OnScreenInput::SetAxis(stick, xAxis, deflection.x);
        OnScreenInput::SetAxis(stick, yAxis, deflection.y);
    });
    return stick;
}

// Adds a new UIVirtualButton at each call, so call it once for a button and connect further
// listeners to the signal it returned.
Signal<bool>& Held(Widget button) {
    return button.Add<UIVirtualButton>().buttonStateOutputEvent;
}

// Keeps the action's name as a pointer, under the same rule as the stick's axes. The button's
// object is both the owner of the connection and the source named to OnScreenInput.
Widget Publishes(Widget button, const char* action) {
    SceneObject& owner = button.object();
    Held(button).Connect(owner, [&owner, action](bool held) { OnScreenInput::SetButton(owner, action, held); });
    return button;
}

Widget JumpButton(Widget hud) {
    return hud.HudButton("jump", "keyboard_double_arrow_up", 104.f).Pin(kBottomRight, kJumpPlace);
}

// Starts hidden on every device; both builders hand it to their CharacterUI. On a phone it goes
// above the jump button, which reaches up to 56 + 104 = 160.
Widget EnterButton(Widget hud) {
    const bool phone = Device::IsMobile();
    Widget button = hud.Button("enter", "Entrar", Look::Primary, "directions_car").KeyCap("F").MinSize(184.f, 64.f);
    return (phone ? button.Pin(kBottomRight, {-48.f, 192.f}) : button.Pin(kBottom, {200.f, 200.f})).Hidden();
}

}  // namespace

CharacterUI& BuildWalkerControls() {
    Widget canvas = Widget::Canvas("OnFootControls");
    Widget controls = canvas.Group("controls").Fill();
    LookPad(controls, "Camera X", "Camera Y", 0.06f).Add<WheelZoom>();

    Widget hud = controls.Hud("hud");
    // Stays empty on a phone, where no key hints are built.
    Ref<SceneObject> enterHint;
    if (Device::IsMobile()) {
        // Pushed to its rim the stick runs, which leaves the other thumb to the camera.
        auto& stick = Stick(hud, "Movement X", "Movement Y");
        // A second listener on the stick, beside the one that publishes its axes. It reports both
        // states, so easing the thumb back from the rim releases Run.
        stick.joystickOutputEvent.Connect(stick, [&stick](Vec2 deflection) {
            OnScreenInput::SetButton(stick, "Run", Length(deflection) > kRunDeflection);
        });
        Publishes(JumpButton(hud), "Jump");
        Publishes(hud.HudButton("view", "visibility").Pin(kBottomRight, kSecondPlace), "ChangeView");
    } else {
        const Widget keys = hud.KeyHints({{"WASD", "Andar"},
                                          {"Shift", "Correr"},
                                          {"Espaço", "Pular"},
                                          {"Arrastar", "Olhar"},
                                          {"C", "Câmera"},
                                          {"F", "Entrar"}});
        // The hint is found by its label, so this name has to change together with the "F" entry
        // above.
        enterHint = &keys.Child("Entrar").Hidden().object();
    }

    // The panel sits on the canvas, outside the group it is given, so hiding that group does not
    // take the panel with it.
    auto& panel = canvas.Add<CharacterUI>();
    panel.canvasGroup = controls;
    panel.mobileControls = controls;
    // In spite of the field's name, the button is made and published on the desktop as well.
    panel.mobileEnterVehicleButton = Publishes(EnterButton(hud), "EnterVehicle");
    panel.enterKeyHint = enterHint;
    return panel;
}

void BuildFirstPersonControls(BrambleInputs& inputs) {
    Widget controls = Widget::Canvas("FirstPersonControls").Group("controls").Fill();
    auto& bridge = controls.Add<UICanvasControllerInput>();
    bridge.brambleInputs = inputs;
    LookPad(controls, "Pad X", "Pad Y", Device::IsMobile() ? 0.1f : 0.2f);

    Widget hud = controls.Hud("hud");
    if (Device::IsMobile()) {
        // The stick both publishes its two axes and moves the walker through the bridge: Stick has
        // connected the first listener, this adds the second.
        Stick(hud, "Horizontal", "Vertical")
            .joystickOutputEvent.Connect(&bridge, &UICanvasControllerInput::VirtualMoveInput);
        Held(JumpButton(hud)).Connect(&bridge, &UICanvasControllerInput::VirtualJumpInput);
        Held(hud.HudButton("sprint", "directions_run", 80.f).Pin(kBottomRight, kSecondPlace))
            .Connect(&bridge, &UICanvasControllerInput::VirtualSprintInput);
    } else {
        hud.KeyHints({{"WASD", "Andar"}, {"Shift", "Correr"}, {"Espaço", "Pular"}, {"Arrastar", "Olhar"}});
    }

    Widget enter = EnterButton(hud);
    Held(enter).Connect(&bridge, &UICanvasControllerInput::VirtualEnterCarInput);
    // A different class from the CharacterUI of BuildWalkerControls: this one lives in the nested
    // Character namespace.
    controls.Add<Character::CharacterUI>().enterCarButton = enter;
}

}  // namespace content
