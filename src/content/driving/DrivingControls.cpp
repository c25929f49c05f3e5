#include "content/driving/DrivingControls.h"

#include "engine/core/Time.h"
#include "engine/ui/OnScreenControls.h"
#include "vehicle/body/CarController.h"
#include "vehicle/hud/MobileButtonsPanel.h"
#include "vehicle/input/CarControllerInput.h"
#include "vehicle/player/PlayerController.h"
#include "vehicle/touch/ButtonCustom.h"
#include "vehicle/touch/ControlSchemes.h"
#include "vehicle/touch/MobileUI.h"
#include "vehicle/touch/SteerWheelUI.h"

namespace content {

using namespace engine;
using namespace Vantor;

namespace {

// Degrees of look for each canvas unit dragged. The input doubles a finger's.
constexpr float kMouseLook = 0.25f, kFingerLook = 0.12f;

constexpr Vec2 kThrottleSize{112.f, 184.f}, kBrakeSize{136.f, 112.f}, kSteerSize{128.f, 128.f};
constexpr float kHandBrakeSize = 80.f, kWheelSize = 240.f;
constexpr float kBrakeRight = -kMargin - kThrottleSize.x - kGap;
static_assert(kPedalsWidth == -kBrakeRight + kBrakeSize.x + kGap);
constexpr float kCommandRowBottom = kMargin + kWheelSize + kGap;
constexpr float kWheelLock = 110.f;  // degrees; a thumb does not reach much further round

const Color kRim = kWhite.WithAlpha(0.3f);

Widget AddPedal(Widget scheme, std::string name, Vec2 size, std::string_view caption, Color color) {
    constexpr float kRibPitch = 20.f, kCaptionRoom = 52.f;
    const Widget pedal = AddHoldButton(scheme, std::move(name), size, 24.f);
    for (float y = 20.f; y < size.y - kCaptionRoom; y += kRibPitch)
        pedal.Panel("rib", color.WithAlpha(0.75f), kRound).Size(size.x - 48.f, 6.f).Pin(kTop, {0.f, -y});
    pedal.Label(caption, Type::Strong).Pin(kBottom, {0.f, 14.f});
    return pedal;
}

/// Shown only in a car that has boost.
Widget AddBoostButton(Widget scheme, Vec2 place) {
    const Widget button = AddHoldButton(scheme, "boost", Vec2(kHandBrakeSize)).Pin(kBottomRight, place);
    button.Icon("bolt", 44.f).Tint(Colors().info);
    PlayerController::OnInitialize.Connect(button.object(), [button](Ref<VehicleController> vehicle) {
        const auto car = vehicle.As<CarController>();
        button.object().SetActive(car && car->Engine.EnableBoost);
    });
    return button;
}

template <class Scheme>
Scheme& AddScheme(Widget hud, std::string name) {
    const Widget group = hud.Group(std::move(name)).Fill().Hidden();
    Scheme& scheme = group.Add<Scheme>();
    scheme.AccelerationBtn = AddPedal(group, "throttle", kThrottleSize, "Acelerar", Colors().positive)
                                 .Pin(kBottomRight, {-kMargin, kMargin});
    scheme.BrakeReverseBtn =
        AddPedal(group, "brake", kBrakeSize, "Freio / Ré", Colors().danger).Pin(kBottomRight, {kBrakeRight, kMargin});
    const Widget handBrake = AddHoldButton(group, "handbrake", Vec2(kHandBrakeSize));
    const Vec2 aboveBrake{kBrakeRight - (kBrakeSize.x - kHandBrakeSize) / 2.f, kMargin + kBrakeSize.y + kGap};
    handBrake.Pin(kBottomRight, aboveBrake);
    handBrake.Label("(P)", Type::Heading);
    scheme.HandBrakeBtn = handBrake;
    scheme.BoostBtn = AddBoostButton(group, aboveBrake + Vec2(0.f, kHandBrakeSize + kGap));
    return scheme;
}

BaseControls& AddButtonScheme(Widget hud) {
    auto& scheme = AddScheme<ButtonControls>(hud, "Botões");
    const auto addArrow = [&](std::string name, const char* icon, float x) {
        const Widget button =
            AddHoldButton(Widget(scheme.object()), std::move(name), kSteerSize).Pin(kBottomLeft, {x, kMargin});
        button.Icon(icon, 80.f);
        return button;
    };
    scheme.LeftSteerBtn = addArrow("left", "chevron_left", kMargin);
    scheme.RightSteerBtn = addArrow("right", "chevron_right", kMargin + kSteerSize.x + kGap);
    return scheme;
}

void DrawSteeringWheel(Widget wheel) {
    constexpr float kGrip = 30.f, kSpoke = 34.f, kHub = 84.f;
    const Color leather = Colors().card.WithAlpha(1.f);
    wheel.Panel("spokes", leather).Size(kWheelSize - kGrip, kSpoke);
    wheel.Panel("stem", leather).Size(kSpoke, (kWheelSize - kGrip) / 2.f).Pin(kBottom, {0.f, kGrip / 2.f});
    wheel.Panel("grip", leather, kRound).Fill().As<ui::Image>().SetStroke(kGrip);
    wheel.Panel("rim", kRim, kRound).Fill().As<ui::Image>().SetStroke(2.f);
    auto& mark = wheel.Panel("mark", Colors().accent, kRound).Fill().As<ui::Image>();
    mark.SetStroke(kGrip);
    mark.SetFill(ui::Fill::Clockwise, -4.f, 8.f);
    const Widget hub = wheel.Panel("hub", leather, kRound).Size(kHub, kHub);
    hub.As<ui::Image>().SetOutline(2.f, kRim);
    hub.Panel("badge", Colors().accent, kRound).Size(28.f, 28.f).As<ui::Image>().SetStroke(4.f);
}

BaseControls& AddWheelScheme(Widget hud) {
    auto& scheme = AddScheme<SteerWheelControls>(hud, "Volante");
    // The holder takes the corner, so that the wheel's own pivot stays in its middle.
    const Widget holder = Widget(scheme.object())
                              .Group("column")
                              .Size(kWheelSize, kWheelSize)
                              .Pin(kBottomLeft, {kMargin + kGap, kMargin});
    const Widget wheel = holder.Group("wheel").Fill().Blocking();
    DrawSteeringWheel(wheel);
    scheme.SteerWheelUI = wheel.Add<SteerWheelUI>();
    scheme.SteerWheelUI->MaxSteerWheelAngle = kWheelLock;
    return scheme;
}

BaseControls& AddTiltScheme(Widget hud) {
    auto& scheme = AddScheme<AccelerometerControls>(hud, "Inclinação");
    // With no wheel to hold, the left thumb takes the brake.
    Widget(scheme.BrakeReverseBtn->object()).Pin(kBottomLeft, {kMargin, kMargin});
    Widget(scheme.HandBrakeBtn->object()).Pin(kBottomRight, {kBrakeRight, kMargin});
    scheme.MaxAngle = 35.f;
    scheme.DeadZone = 3.f;
    return scheme;
}

void AddGearButtons(Widget hud, MobileUI& controls, bool withLetter) {
    const Widget gears =
        hud.Column("gears", 4.f).Align(kCenter).Pin(kBottomRight, {-kMargin - kGap, kMargin + kThrottleSize.y + kGap});
    controls.manualGearPanel = gears;
    controls.NextGearBtn = gears.HudButton("up", "add");
    if (withLetter) gears.Plate(Colors().glass, kRound).Label("N", Type::Heading).Named("gear");
    controls.PrevGearBtn = gears.HudButton("down", "remove");
}

void AddTestTools(Widget parent, MobileUI& controls) {
    controls.ResetCarBtn = parent.HudButton("reset", "flip_camera_android", kTouchSize);
    controls.SetNextCarBtn = parent.HudButton("nextCar", "skip_next", kTouchSize);
    controls.RestartSceneBtn = parent.HudButton("restart", "replay", kTouchSize);
}

/// The commands that are seldom needed, in a drawer that rises from the bottom edge beside the steering.
void AddDrawer(Widget hud, MobileUI& controls, bool testTools) {
    constexpr float kCell = kTouchSize + 8.f;
    const Widget drawer = hud.Column("drawer", 8.f)
                              .Align(kCenter)
                              .Stretch(false)
                              .Pin(kBottomLeft, {kMargin + 2.f * (kSteerSize.x + kGap), 0.f});
    auto& panel = drawer.Add<MobileButtonsPanel>();
    panel.OpenButton = drawer.HudButton("open", "more_horiz", kTouchSize);
    panel.CloseButton = drawer.HudButton("close", "expand_more", kTouchSize).Hidden();

    const Widget grid = drawer.Grid("commands", Vec2(kTouchSize), 2, 8.f).Padding({0.f, kMargin, 0.f, 0.f});
    controls.SwitchLeftTurnSignalBtn = grid.HudButton("signal left", "west", kTouchSize);
    controls.SwitchRightTurnSignalBtn = grid.HudButton("signal right", "east", kTouchSize);
    controls.SwitchAlarmBtn = grid.HudButton("hazard", "warning_amber", kTouchSize);
    controls.RestoreCarBtn = grid.HudButton("repair", "build", kTouchSize);
    if (testTools) {
        AddTestTools(grid, controls);
        controls.ConnectTrailerBtn = grid.HudButton("trailer", "rv_hookup", kTouchSize);
    }
    const int rows = grid.As<Transform>().ChildCount() / 2;
    panel.OpenY = kMargin;
    panel.CloseY = -float(rows) * kCell;
}

void AddPhoneControls(Widget hud, MobileUI& controls, bool testTools) {
    controls.AllControls = {AddButtonScheme(hud), AddWheelScheme(hud), AddTiltScheme(hud)};
    AddGearButtons(hud, controls, !testTools);
    AddDrawer(hud, controls, testTools);

    const Widget row = hud.Row("commands", 12.f).Pin(kBottomLeft, {kMargin, kCommandRowBottom});
    controls.HornBtn = row.HudButton("horn", "campaign", kTouchSize);
    controls.SwitchLightsBtn = row.HudButton("lights", "highlight", kTouchSize);
    controls.ChangeViewBtn = row.HudButton("view", "videocam", kTouchSize);
}

/// Lets the player read the keys on getting in, then leaves the road clear.
class FadeWhenRead : public Component {
    static constexpr float kReadingSeconds = 15.f;

    void OnCreate() override { group_ = object().Add<ui::CanvasGroup>(); }
    void OnEnable() override { secondsLeft_ = kReadingSeconds; }
    void Update() override { group_->SetAlpha(secondsLeft_ -= Time::Delta()); }

    Ref<ui::CanvasGroup> group_;
    float secondsLeft_ = 0.f;
};

/// The pad's hints in place of the keys' while a gamepad drives.
class HintsOfTheDevice : public Component {
public:
    Ref<CarControllerInput> input;
    Ref<SceneObject> keys, pad;

private:
    void Update() override {
        const bool gamepad = input && input->isGamepad();
        if (keys && keys->ActiveSelf() == gamepad) keys->SetActive(!gamepad);
        if (pad && pad->ActiveSelf() != gamepad) pad->SetActive(gamepad);
    }
};

void AddDesktopControls(Widget hud, MobileUI& controls, bool testTools) {
    const Widget row = hud.Row("commands", 8.f).Pin(kBottomLeft, {kMargin, kMargin});
    controls.RestoreCarBtn = row.HudButton("repair", "build", kTouchSize);
    if (testTools) return AddTestTools(row, controls);
    auto& hints = hud.Add<HintsOfTheDevice>();
    hints.input = controls.UserInput;
    const Widget keys = hud.KeyHints(
        {{"WASD", "Dirigir"}, {"Espaço", "Freio de mão"}, {"C", "Câmera"}, {"L", "Faróis"}, {"H", "Buzina"}});
    keys.Add<FadeWhenRead>();
    hints.keys = keys;
    // The music's chords are the back button held with the d-pad; alone, the back button changes the view.
    const Widget pad =
        hud.KeyHints(
               {{"Back", "Câmera"}, {"Back + ↑", "Música"}, {"Back + ← →", "Faixa"}, {"Back + ↓", "Tocar ou pausar"}})
            .Named("pad_keys");
    pad.Add<FadeWhenRead>();
    hints.pad = pad.Hidden();
}

}  // namespace

Widget AddHoldButton(Widget parent, std::string name, Vec2 size, float cornerRadius) {
    const Widget plate = parent.Panel(std::move(name), Colors().glass, cornerRadius).Size(size.x, size.y).Blocking();
    const Ref<ui::Image> image = plate;
    image->SetOutline(2.f, kRim);
    auto& button = plate.Add<ButtonCustom>();
    button.navigable = false;
    // A thumb hides most of the plate, so it is the rim that answers.
    button.OnPointerDownAction.Connect(image, [image] { image->SetOutline(4.f, Colors().accent); });
    button.OnPointerUpAction.Connect(image, [image] { image->SetOutline(2.f, kRim); });
    return plate;
}

MobileUI& BuildDrivingControls(Widget canvas, CarControllerInput& input, ControlsLayout layout) {
    canvas.Group("look pad")
        .Fill()
        .Blocking()
        .Add<ui::AxisPad>("Pad X", "Pad Y", layout.phone ? kFingerLook : kMouseLook);
    auto& controls = canvas.Add<MobileUI>();
    controls.UserInput = input;
    (layout.phone ? AddPhoneControls : AddDesktopControls)(canvas.Hud("hud"), controls, layout.testTools);
    return controls;
}

}  // namespace content
