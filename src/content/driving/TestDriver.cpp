/*
 * Builds the proving ground's two ways of playing: by car, with a respawn marker and a
 * GameController, or on foot, with a walker and its touch input. Both hang a hint at the start and
 * put up the same developer menu, whose scene button leads to the other way's scene. The driver's
 * version then adds time-scale buttons to a row of that menu.
 */
#include "content/driving/TestDriver.h"

#include "content/driving/DrivingControls.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/WorldText.h"
#include "shell/Layers.h"
#include "vehicle/demo/CharacterInput.h"
#include "vehicle/demo/DeveloperWidgets.h"
#include "vehicle/demo/DisappearingText.h"
#include "vehicle/demo/Menu.h"
#include "vehicle/demo/MobileStickUI.h"
#include "vehicle/demo/SimpleCharacterController.h"
#include "vehicle/player/GameController.h"
#include "vehicle/touch/ButtonCustom.h"

namespace content {

using namespace engine;
using namespace Vantor;
namespace Layers = KorvelStudios::Layers;

namespace {

constexpr float kTimeScaleStep = 0.25f;
constexpr float kEyeHeight = 1.3f;  // low enough to look at a car's door
constexpr std::string_view kKeys =
    "<b>WASD</b> dirigir   <b>Espaço</b> freio de mão   <b>Alt</b> nitro   <b>C</b> câmera   <b>T</b> reboque   "
    "<b>L</b> faróis   <b>H</b> buzina";

/// Gives the column that further tools go into.
Widget AddDeveloperMenu(std::string_view otherCaption, const char* otherScene) {
    const Widget hud = Widget::Canvas("Developer tools").Hud("hud");
    const Widget column = hud.Column("tools", 8.f).Stretch(false).Pin(kTopLeft, {kMargin, -kMargin});

    const Widget switches = column.Row("switches", 8.f);
    const Widget counter = switches.Chip("fps");
    // The fixed width and right alignment keep the caption beside it still while the number gains
    // and loses digits.
    counter.Label("0", Type::Strong).Width(36.f).Align(kMiddleRight).Add<FPSCounter>();
    counter.Label("fps", Type::Caption);
    const Widget cap = switches.Chip("cap").Blocking();
    cap.Add<TargetFrameSwitch>().CurrentFpsText = cap.Label("");
    const Widget quality = switches.Chip("quality").Blocking();
    quality.Add<QualitySwitch>().CurrentFpsText = quality.Label("");

    auto& menu = hud.Add<Menu>();
    // AddTestDriver finds this row by its name in the returned column, so renaming it means
    // changing the lookup there too.
    const Widget scenes = column.Row("scenes", 8.f);
    menu.MainParent = scenes;
    menu.ButtonScenes = {{scenes.Button("other", otherCaption, Look::Glass), otherScene}};
    // Raised by a touch button's height and a gap of 8, which leaves the corner below it free.
    const Widget help = hud.Chip("help").Pin(kBottomLeft, {kMargin, kMargin + kTouchSize + 8.f});
    help.Label(kKeys, Type::Caption);
    menu.HelpTextGO = help;
    return column;
}

/// Hangs ahead of the start until the player leaves it.
void AddHint(Pose start, std::string text) {
    SceneObject& hint = SceneObject::Create("Hint");
    hint.SetLayer(Layers::kTriggers);
    hint.transform().SetPose(start);
    // The trigger is a sphere of radius 3 around the start, while the text floats 12 ahead and 4.6
    // up in the hint's own frame, so it turns with the start pose. Leaving the sphere is what sets
    // off the disappearance.
    hint.Add<SphereCollider>(3.f).SetTrigger(true);
    auto& fading = hint.Add<DisappearingText>();
    fading.Text = hint.AddChild("Text", {0.f, 4.6f, 12.f}).Add<WorldText>(std::move(text), 0.8f);
    fading.Text->tint = Colors().page;
    fading.Action = DisappearingText::DisappearAction::OnExit;
}

MobileStickUI& AddStick(Widget parent, std::string name, Vec2 corner) {
    constexpr float kArea = 320.f, kKnob = 88.f;
    const Widget area = parent.Group(std::move(name)).Size(kArea, kArea).Pin(corner).Blocking();
    auto& stick = area.Add<MobileStickUI>();
    stick.StickIcon = area.Panel("knob", Colors().glass, kRound).Size(kKnob, kKnob);
    stick.StickIcon->SetOutline(2.f, Colors().muted);
    // Keeps the knob inside its area: (320 - 88) / 2 = 116 of travel from the centre, and the
    // knob's own 44 reach 160, which is half the area.
    stick.MaxRadius = (kArea - kKnob) / 2.f;
    stick.DeadZone = 12.f;
    return stick;
}

CharacterInput& BuildWalkerInput() {
    const Widget canvas = Widget::Canvas("Walker input", -1);
    const Widget touch = canvas.Hud("touch");
    auto& input = canvas.Add<CharacterInput>();
    // Both sticks and the enter button are children of `touch`, so this one reference covers the
    // walker's touch widgets.
    input.PfrentForUI = touch;
    input.MoveStick = AddStick(touch, "move", kBottomLeft);
    input.ViewStick = AddStick(touch, "view", kBottomRight);
    input.MobileViewMultiplier = 3.f;
    const Widget enter = AddHoldButton(touch, "enter", Vec2(80.f)).Pin(kMiddleRight, {-kMargin, 0.f});
    enter.Icon("directions_car", 40.f);
    input.EntrerInCarBtn = enter;
    return input;
}

}  // namespace

void AddTestDriver(Pose start) {
    SceneObject& marker = SceneObject::Create("Start");
    marker.SetTag("Respawn");
    marker.transform().SetPose(start);
    AddHint(start, "Campo de provas");

    // Both click handlers hold this Ref by value, because they run after the function has returned
    // and its locals are gone.
    const Ref<GameController> game = SceneObject::Create("GameController").Add<GameController>();
    const Widget time = AddDeveloperMenu("Ir a pé", kProvingGroundOnFootScene).Child("scenes");
    time.HudButton("slower", "fast_rewind", kTouchSize).OnClick([game] { game->ChangeTimeScale(-kTimeScaleStep); });
    time.HudButton("faster", "fast_forward", kTouchSize).OnClick([game] { game->ChangeTimeScale(kTimeScaleStep); });
    game->TimeScaleText = time.Label("", Type::Strong).Shadow();
}

void AddTestWalker(Pose start) {
    AddHint(start, "Olhe para um carro e aperte F");
    AddDeveloperMenu("Ir de carro", kProvingGroundScene);

    SceneObject& walker = SceneObject::Create("Walker");
    walker.SetLayer(Layers::kCharacter);
    walker.transform().SetPose(start);
    walker.Add<CharacterMover>();
    auto& controller = walker.Add<SimpleCharacterController>();
    // The camera's height is measured from the walker's origin, which is put at `start`.
    controller.CameraParent = walker.AddChild("Eyes", kUp * kEyeHeight).transform();
    controller.Input = BuildWalkerInput();
}

}  // namespace content
