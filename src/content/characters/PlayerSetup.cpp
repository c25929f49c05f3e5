/*
 * Registers the player's characters and assembles the on-foot player of a scene.
 * RegisterCharacters turns player.json into the selector's figures and the two walker templates;
 * those templates build the body whenever they are instantiated. PlaceWalker builds what surrounds
 * the body: camera, controls, vehicle entry, minimap and a start marker. PlacePlayer adds the car
 * and its controller and then calls PlaceWalker. All numbers from the file come through
 * PlayerTuning, which reads it once.
 */
#include "content/characters/PlayerSetup.h"

#include "art/people/Motions.h"
#include "art/people/People.h"
#include "art/sound/GameSounds.h"
#include "art/sound/Mixers.h"
#include "characters/selection/CharactersData.h"
#include "characters/walker/CharacterCamera.h"
#include "characters/walker/CharacterControllerManager.h"
#include "characters/walker/CharacterEmoteState.h"
#include "characters/walker/CharacterEnterExitVehicleManager.h"
#include "characters/walker/CharacterLocalHandler.h"
#include "characters/walker/CharacterMovementsExtra.h"
#include "characters/walker/CharacterSwimmingState.h"
#include "characters/walker/CharacterUI.h"
#include "characters/walker/GameplayCharacterSpawner.h"
#include "characters/walker/OnScreenCharacterInputHandler.h"
#include "content/characters/CharacterSelector.h"
#include "content/characters/ClothesShop.h"
#include "content/characters/Driver.h"
#include "content/characters/FirstPersonWalk.h"
#include "content/characters/OnFootControls.h"
#include "content/characters/SteeringBench.h"
#include "content/characters/Wardrobe.h"
#include "content/shell/ShellScenes.h"
#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"
#include "engine/render/Camera.h"
#include "jobs_world/map/MinimapFollowers.h"
#include "jobs_world/traffic/TrafficCamera.h"
#include "kits/character/CharacterFootsteps.h"
#include "kits/character/CharacterVolume.h"
#include "kits/character/NormalMovement.h"
#include "places/triggers/DetectTrigger.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/Layers.h"
#include "shell/settings/CameraObject.h"
#include "vehicle/player/PlayerController.h"

namespace content {

using namespace engine;
using namespace art;
using namespace KorvelStudios;
using namespace KorvelStudios::Layers;

namespace {

// The two masks overlap in kDefault and are used apart as well as together: the walker collides
// with both, the camera is stopped by the scenery alone, and getting in and out of vehicles looks
// at the obstacles.
constexpr LayerMask kScenery = MaskOf(kDefault, kRoad, kTerrain, kBridge);
constexpr LayerMask kObstacles = MaskOf(kDefault, kProps, kTraffic, kVehicle);

/// assets/characters/player.json
struct Tuning {
    std::vector<std::string> men, women;  ///< ids of looks
    kits::NormalMovement::Settings movement;
    InRange<float, 20.f, 120.f> fieldOfView = 55.f;                           ///< degrees
    // Each field's range holds for itself alone; that distance lies between the two zooms is
    // checked in ReadTuning.
    InRange<float, 0.5f, 30.f> distance = 4.f, minZoom = 2.f, maxZoom = 8.f;  ///< metres from the head
    InRange<float, -89.f, 89.f> initialPitch = 0.f;                           ///< degrees
    // Both limits are written as positive degrees; only initialPitch carries a sign.
    InRange<float, 0.f, 89.f> maxPitch = 70.f, minPitch = 40.f;               ///< degrees
    InRange<float, 1.f, 1000.f> yawSpeed = 220.f, pitchSpeed = 130.f;         ///< degrees a second
    InRange<Vec3, -2.f, 2.f> offsetFromHead;                                  ///< metres
};

// Keeps the file's order and any repeated id, so the nth look here becomes the nth figure of the
// selector. An unknown id or an empty list does not meet the requirements.
std::vector<std::string> ReadFigures(const DataNode& ids) {
    std::vector<std::string> looks;
    for (const DataNode& id : ids.Items()) {
        id.Require(People::HasLook(id.Text()), "the id of a look");
        looks.push_back(id.Text());
    }
    ids.Require(!looks.empty(), "at least one look");
    return looks;
}

std::vector<Template> SeatableFigures(const std::vector<std::string>& looks) {
    std::vector<Template> figures;
    for (const std::string& look : looks) figures.push_back(SeatableFigure(look));
    return figures;
}

Tuning ReadTuning() {
    const DataNode file = DataFile::Load("characters/player.json");
    const DataNode movement = file["movement"], camera = file["camera"];
    Tuning tuning{.men = ReadFigures(file["men"]),
                  .women = ReadFigures(file["women"]),
                  .movement = {.walkSpeed = movement["walkSpeed"].Float(0.5f, 10.f),
                               .runSpeed = movement["runSpeed"].Float(0.5f, 20.f),
                               .jumpHeight = movement["jumpHeight"].Float(0.1f, 5.f),
                               .gravity = movement["gravity"].Float(1.f, 100.f)}};
    // The macro takes the fields by their names, so renaming a member of Tuning means renaming the
    // key in player.json.
    TARVANE_READ_FIELDS(camera, tuning, fieldOfView, distance, minZoom, maxZoom);
    // Has to follow the read of all three values. A distance of 9 is within its own range of 0.5
    // to 30, yet fails here when maxZoom is 8.
    camera["distance"].Require(tuning.minZoom <= tuning.distance && tuning.distance <= tuning.maxZoom,
                               "a distance from minZoom to maxZoom");
    TARVANE_READ_FIELDS(camera, tuning, initialPitch, maxPitch, minPitch, yawSpeed, pitchSpeed, offsetFromHead);
    return tuning;
}

// The file is read at the first call and the result lives until the program ends, so references to
// it can be kept, and later edits to the file are not seen.
const Tuning& PlayerTuning() {
    static const Tuning tuning = ReadTuning();
    return tuning;
}

// Run, Jump, EnterVehicle and ChangeView are also the names that the on-screen buttons publish, so
// rename them in both places. Camera has no key or mouse binding here: off the gamepad, the view
// is turned by the look pad.
OnScreenCharacterInputHandler::ActionsAsset WalkingActions() {
    using enum InputAction::Analog;
    using Pad = GamepadButton;
    // RightStick alone, from the using enum, is the stick's tilt and turns the camera;
    // Pad::RightStick is the press of the same stick and changes the view.
    const InputAction::KeyCross wasd{Key::W, Key::S, Key::A, Key::D}, arrows{Key::Up, Key::Down, Key::Left, Key::Right};
    return {{"Gameplay",
             {{.name = "Movement", .keyCrosses = {wasd, arrows}, .analogs = {LeftStick}},
              {.name = "Run", .keys = {Key::LeftShift, Key::RightShift}, .analogs = {RightTrigger}},
              {.name = "Jump", .keys = {Key::Space}, .gamepadButtons = {Pad::South}},
              {.name = "EnterVehicle", .keys = {Key::F}, .gamepadButtons = {Pad::North}},
              {.name = "Camera", .analogs = {RightStick}},
              {.name = "ChangeView", .keys = {Key::C}, .gamepadButtons = {Pad::RightStick}}}}};
}

// Called for the walker's body and for the "OnFoot" rig, so each has a handler of its own; both
// take the actions registered under "Walking".
void AddInputHandler(SceneObject& object) {
    using Actions = OnScreenCharacterInputHandler::ActionsAsset;
    object.Add<OnScreenCharacterInputHandler>().inputActionsAsset = Assets::Shared<Actions>("Walking", WalkingActions);
}

// The surface is fixed: the steps sound paved on terrain too, unlike the first-person walker's,
// which have an entry for grass.
void AddFootsteps(SceneObject& walker) {
    constexpr auto kGround = GameSounds::Surface::Paved;
    auto& footsteps = walker.Add<kits::CharacterFootsteps>();
    footsteps.source = walker.Add<AudioSource>();
    footsteps.source->group = Mixers::World();
    footsteps.source->volume = 0.5f;
    for (int variant = 0; variant < 4; ++variant) footsteps.steps.push_back(GameSounds::Footstep(kGround, variant));
    footsteps.jump = GameSounds::Jump(kGround);
    footsteps.landing = GameSounds::Landing(kGround);
}

/// In water deeper than his chest he swims, and climbs out where a ledge is within reach of his arms.
void AddSwimming(SceneObject& walker) {
    walker.Add<kits::MaterialController>();
    auto& swimming = walker.Add<CharacterSwimmingState>();
    // Water is in neither kScenery nor kObstacles, so it does not hold him up as ground; it is
    // found through this mask only.
    swimming.waterLayerMask = MaskOf(kWater);
    swimming.edgeLayerMask = MaskOf(kDefault, kBridge);
    // From the defaults he would swim in a puddle, and reach for ledges with a ray 5 cm long.
    swimming.submergenceOffset = 1.4f;
    swimming.ledgeDetectionDistance = 0.5f;
}

/// He wears the look the player made in the clothes shop for his gender, on foot and at the wheel.
void BuildWalker(SceneObject& root, bool female) {
    root.SetLayer(kCharacter);
    // The avatar hangs under the root, which keeps the actor, states and detectors apart from the
    // look.
    WardrobeAvatar(female).Instantiate(root.transform()).SetName("Graphics");

    // Together these are the same seven layers that the first-person walker treats as solid.
    root.Add<kits::CharacterActor>().settings.solidLayers = kScenery | kObstacles;
    AddInputHandler(root);
    root.Add<kits::CharacterStateController>().movementReferenceMode =
        kits::CharacterStateController::MovementReferenceMode::External;
    root.Add<kits::NormalMovement>().settings = PlayerTuning().movement;
    root.Add<CharacterEmoteState>().emotesHash = {Motions::kWave, Motions::kCelebrate, Motions::kDance,
                                                  Motions::kArmsCrossed};
    root.Add<CharacterMovementsExtra>();
    AddSwimming(root);
    AddFootsteps(root);

    // Must be given the same flag as the avatar above, or he would change gender on taking the
    // wheel.
    root.Add<PlayerCharacter>().DriverTemplate = DriverModel(female);
    root.Add<PlayerTriggerDetector>();
    auto& detector = root.Add<CharacterDetector>();
    detector.raycastDetectMask = MaskOf(kVehicle, kVehicleParts);
    detector.raycastTickRate = 15.f;
    // Below the belt line of every car, where the hull is solid the whole length of the doors: above it the front
    // windows stand under the sloping windscreen, where the hull has no collider.
    detector.raycastHeight = 0.6f;
    detector.triggerDetectMask = MaskOf(kTriggers);
}

// Expects an object without a camera, since AddOnFootCamera puts one on it. The limits were
// checked when the tuning was read and are copied over unchanged.
CharacterCamera& BuildCamera(SceneObject& object) {
    const Tuning& tuning = PlayerTuning();
    AddOnFootCamera(object, tuning.fieldOfView);
    auto& camera = object.Add<CharacterCamera>();
    camera.offsetFromHead = tuning.offsetFromHead;
    camera.distanceToTarget = tuning.distance;
    camera.minZoom = tuning.minZoom;
    camera.maxZoom = tuning.maxZoom;
    camera.initialPitch = tuning.initialPitch;
    camera.maxPitchAngle = tuning.maxPitch;
    camera.minPitchAngle = tuning.minPitch;
    camera.yawSpeed = tuning.yawSpeed;
    camera.pitchSpeed = tuning.pitchSpeed;
    // Thinner than the walker, or against a wall the cast would start inside it and let the camera through.
    camera.detectionRadius = 0.25f;
    // Props, traffic and vehicles are left out, so a car passing between the walker and the camera
    // does not pull the view in.
    camera.layerMask = kScenery;
    return camera;
}

// Makes a new object at every call, with nothing on it but its pose, for components that want a
// Transform as a start position.
Ref<Transform> Marker(std::string name, Pose pose) {
    Transform& marker = SceneObject::Create(std::move(name)).transform();
    marker.SetPose(pose);
    return marker;
}

}  // namespace

// The value is thrown away: the call is there to make the file load and its requirements be
// tested.
void CheckPlayerTuning() {
    (void)PlayerTuning();
}

void RegisterCharacters() {
    const Tuning& tuning = PlayerTuning();
    LoadWardrobe();
    // Capturing the tuning by reference holds even if the factory runs after this function has
    // returned, because the tuning is a static.
    Assets::Register<CharactersData>(CharactersData::kAssetName, [&tuning] {
        return CharactersData{SeatableFigures(tuning.men), SeatableFigures(tuning.women), Motions::DrivingController()};
    });
    Assets::Register<CharacterDatabase>(CharacterDatabase::kAssetName, [] {
        const Template woman{"Walker", [](SceneObject& root) { BuildWalker(root, true); }};
        const Template man{"Walker", [](SceneObject& root) { BuildWalker(root, false); }};
        // Mind the order: the table maps 0 to the man and 1 to the woman, but the two templates
        // after it are the woman first, then the man.
        return CharacterDatabase{{{0, man}, {1, woman}}, woman, man};
    });
    RegisterCharacterSelector();
    // Connects one more listener at each call, so RegisterCharacters is to be called once, or the
    // stage and shop would be added twice.
    AddMenuCharacters.Connect([](const Showroom& showroom) {
        AddCharacterStage(showroom);
        AddClothesShop(showroom);
    });
    RegisterFirstPersonWalk();
    RegisterSteeringBench();
}

void PlacePlayer(Pose car, std::optional<Pose> walker) {
    Vantor::PlayerController::Instantiate();
    SceneObject::Create("PlayerCarManager").Add<PlayerCarManager>().initialVehiclePosition = Marker("CarStart", car);

    // An offset in the car's own frame: 2.6 m to its right and 4.6 m behind. For a car at the
    // origin turned by 90 degrees it comes to (-4.6, 0.2, -2.6). The yaw of -24 degrees is added
    // to the car's, turning him in towards it.
    constexpr Vec3 kBehindOnTheRight{2.6f, 0.2f, -4.6f};
    PlaceWalker(
        walker.value_or(Pose{car.position + car.rotation * kBehindOnTheRight, car.rotation * Euler(0.f, -24.f, 0.f)}));
}

// Instantiates no body itself; the templates for that are in the CharacterDatabase. Only the start
// marker, with its handler, says where he is to appear.
void PlaceWalker(Pose pose) {
    SceneObject& rig = SceneObject::Create("OnFoot");
    AddInputHandler(rig);
    auto& enterExit = rig.AddChild("EnterExit").Add<CharacterEnterExitVehicleManager>();
    enterExit.ObstacleLayers = kObstacles;
    // The right side of an assignment is evaluated first, and a braced list from left to right, so
    // the camera, the controls and the minimap helper all exist before the manager is added.
    rig.Add<CharacterControllerManager>().InitializeObjects = {BuildCamera(rig.AddChild("WalkerCamera")), enterExit,
                                                               BuildWalkerControls(),
                                                               rig.AddChild("Minimap").Add<CharacterMapHelper>()};

    // The marker carries the handler and is at the same time the position that the handler is
    // given.
    const Ref<Transform> start = Marker("WalkerStart", pose);
    start->object().Add<CharacterLocalHandler>().initialPosition = start;
}

// Shared by the walker's camera, the first-person eyes and the steering bench. It brings the main
// tag and the audio listener with it, so a scene should have one such object.
void AddOnFootCamera(SceneObject& object, float fieldOfView) {
    object.SetTag(Camera::kMainTag);
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    // Shorter than the walker camera's detection radius of 0.25, so a wall that the camera is held
    // off from stays beyond the near plane.
    camera.nearClip = 0.15f;
    // Everything is drawn except the two map layers, which would otherwise show up in the world.
    camera.cullingMask = ~MaskOf(kMapIcons, kStreetMap);
    object.Add<CameraObject>();
    object.Add<TrafficCamera>();
    object.Add<AudioListener>();
}

}  // namespace content
