/*
 * Stores the two player controllers and the main camera as named builder functions, which put
 * their objects together on the root they are handed. BuildController makes the input first, then
 * the camera rig that uses it, then two HUD canvases, and ends by listing the parts in
 * InitializeObjects. The phone flag is passed on to the controls and instruments, while the
 * presence of a GameController picks the tester's instruments over the dashboard and vehicle
 * buttons. RegisterDriving stands apart: it builds no objects and names the axes and buttons.
 */
#include "content/driving/PlayerTemplates.h"

#include "art/sound/EngineVoice.h"
#include "content/driving/DrivingControls.h"
#include "content/driving/DrivingData.h"
#include "content/driving/Instruments.h"
#include "content/driving/VehicleButtons.h"
#include "engine/render/Camera.h"
#include "jobs_world/traffic/TrafficCamera.h"
#include "player_vehicles/player_car/VehicleUI.h"
#include "shell/Layers.h"
#include "shell/settings/CameraObject.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/common/Settings.h"
#include "vehicle/input/CarControllerInput.h"
#include "vehicle/player/GameController.h"
#include "vehicle/player/PlayerController.h"
#include "vehicle/touch/MobileUI.h"

namespace content {

using namespace engine;
using namespace Vantor;
namespace Layers = KorvelStudios::Layers;

namespace {

/// Below every other canvas, because the look pad covers the screen.
constexpr int kControlsOrder = -10, kInstrumentsOrder = -9;

void BuildCamera(SceneObject& root) {
    root.SetTag(Camera::kMainTag);
    Camera& camera = root.Add<Camera>();
    // The first view in the data sets the starting field of view, so `views` must hold at least
    // one entry.
    camera.fieldOfView = DrivingData::Get().views.front().StandardFOV;
    camera.nearClip = DrivingData::Get().nearClip;
    // The complement of the two map layers: map icons and the street map stay out of the driving
    // view, and other layers are drawn.
    camera.cullingMask = ~MaskOf(Layers::kMapIcons, Layers::kStreetMap);
    root.Add<KorvelStudios::CameraObject>();
    root.Add<KorvelStudios::TrafficCamera>();
}

// Nests the pivots, Yaw holding Pitch holding Mount, so that the two rotations stay apart: turning
// Yaw carries the pitch along, and Pitch tilts about an axis that has already been turned.
CameraController& BuildCameraRig(SceneObject& rig, CarControllerInput& input) {
    auto& controller = rig.Add<CameraController>();
    controller.UserControl = input;
    controller.HorizontalRotation = rig.AddChild("Yaw").transform();
    controller.VerticalRotation = controller.HorizontalRotation->object().AddChild("Pitch").transform();
    controller.CameraParentTransform = controller.VerticalRotation->object().AddChild("Mount").transform();
    controller.ObstacleMask = MaskOf(Layers::kDefault, Layers::kRoad, Layers::kTerrain, Layers::kBridge);
    controller.DistanceToObstacle = DrivingData::Get().distanceToObstacle;

    controller.CameraPresets = DrivingData::Get().views;
    for (CameraPreset& view : controller.CameraPresets) {
        if (view.IsFirstPerson) continue;
        // Both markers hang from the rig and not from Mount, so yaw and pitch do not move them.
        // The preset wants transforms where the data holds poses; first-person views are skipped
        // and get no markers.
        view.MinCameraLocalPosition = rig.AddChild("Small", view.minPose.position, view.minPose.rotation).transform();
        view.MaxCameraLocalPosition = rig.AddChild("Large", view.maxPose.position, view.maxPose.rotation).transform();
    }
    return controller;
}

/// It comes and goes with the other HUDs.
Widget AddCanvas(PlayerController& player, std::string name, int order) {
    const Widget canvas = Widget::Canvas(std::move(name), order);
    canvas.As<Transform>().SetParent(player.object().transform(), false);
    player.HudCanvases.push_back(canvas);
    return canvas;
}

void BuildController(SceneObject& root, bool phone) {
    // Read when the template is built, not when it is registered, so a scene's GameController must
    // have set Instance before the player is created.
    const bool testing = bool(GameController::Instance);
    auto& player = root.Add<PlayerController>();

    auto& input = root.AddChild("Input").Add<CarControllerInput>();
    input.RotateCameraWithMousePressed = true;
    CameraController& camera = BuildCameraRig(root.AddChild("Camera"), input);

    const Widget touch = AddCanvas(player, "Controls", kControlsOrder);
    const MobileUI& controls = BuildDrivingControls(touch, input, {phone, testing});
    const Widget instruments = AddCanvas(player, "Instruments", kInstrumentsOrder);
    if (testing) {
        // The test set-up ends here, with no manual gear label looked up and no vehicle buttons
        // made.
        player.InitializeObjects = {input, camera, BuildTestInstruments(instruments, phone)};
        return;
    }
    Ref<ui::Text> manualGear;
    // If the controls come without a manual gear panel, the Ref stays empty and is handed to
    // BuildDashboard that way.
    if (controls.manualGearPanel) manualGear = Widget(*controls.manualGearPanel).Child("gear");
    // The "hud" child comes from BuildDrivingControls, so the touch controls have to be built
    // before this lookup.
    player.InitializeObjects = {input, camera, BuildDashboard(instruments, phone, manualGear),
                                BuildVehicleButtons(touch.Child("hud"))};
}

/// The alternative to the input's fixed keys.
void NameDrivingControls() {
    using enum InputAction::Analog;
    using enum NamedAxis::Component;
    constexpr float kEasing = 3.f;
    // A cross lists its keys as up, down, left, right: steering fills the last two and takes X,
    // while Pitch below fills the first two and takes Y.
    Input::DefineAxis(
        {{.name = "Steer", .keyCrosses = {{Key::None, Key::None, Key::A, Key::D}}, .analogs = {LeftStick}},
         X,
         1.f,
         kEasing});
    Input::DefineAxis({{.name = "Acceleration", .keys = {Key::W}, .analogs = {RightTrigger}}, X, 1.f, kEasing});
    Input::DefineAxis({{.name = "BrakeReverse", .keys = {Key::S}, .analogs = {LeftTrigger}}, X, 1.f, kEasing});
    Input::DefineAxis({{.name = "Pitch", .keyCrosses = {{Key::Keypad8, Key::Keypad2, Key::None, Key::None}}}, Y});
    Input::DefineAxis({{.name = "DpadX", .analogs = {Dpad}}, X});
    Input::DefineAxis({{.name = "DpadY", .analogs = {Dpad}}, Y});

    constexpr std::pair<const char*, Key> kButtons[] = {{"Boost", Key::LeftAlt},
                                                        {"HandBrake", Key::Space},
                                                        {"NextGear", Key::LeftShift},
                                                        {"PrevGear", Key::RightShift},
                                                        {"SwitchLights", Key::L},
                                                        {"SwitchLeftTurnLights", Key::Q},
                                                        {"SwitchRightTurnLights", Key::E},
                                                        {"SwitchAlarm", Key::X},
                                                        {"ConnectTrailer", Key::T},
                                                        {"ChangeView", Key::C},
                                                        {"EnterExit", Key::F}};
    for (const auto& [name, key] : kButtons) Input::DefineButton({.name = name, .keys = {key}});
}

}  // namespace

void RegisterDriving() {
    // The results of this call and the next are dropped; they are made for the loading alone.
    DrivingData::Get();
    art::EngineVoice::Named("four");
    NameDrivingControls();
}

// Both controller templates share one name and differ in the flag they pass on, so a change to
// BuildController reaches desktop and phone alike.
void AddPlayerTemplates(ResourcesSettings& resources) {
    resources.PlayerControllerTemplate = {"PlayerController", [](SceneObject& root) { BuildController(root, false); }};
    resources.PlayerControllerTemplate_ForMobile = {"PlayerController",
                                                    [](SceneObject& root) { BuildController(root, true); }};
    resources.VantorMainCamera = {"Vehicle Camera", BuildCamera};
}

}  // namespace content
