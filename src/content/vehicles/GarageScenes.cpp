/*
 * Builds the places where cars are shown on a turntable: the garage, the store and the stand for
 * level rewards. The first two are scenes of their own, registered by name and built from the same
 * helpers, with a Room holding the light and air in which they differ. BuildLevelRewardStand
 * instead adds its set to the scene that is already there and leaves it switched off. In all three
 * a Stand transform is made first and then given to the component that spawns the car.
 */
#include "content/vehicles/GarageScenes.h"

#include "art/rooms/Rooms.h"
#include "content/shell/ShellScenes.h"
#include "content/ui/RootScreens.h"
#include "content/vehicles/GarageScreens.h"
#include "content/vehicles/Showroom.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "player_vehicles/garage/CarRewardedLevelShowroom.h"
#include "player_vehicles/garage/VehicleGarage.h"
#include "player_vehicles/garage/VehicleShop.h"
#include "shell/flow/GameScene.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {

namespace {

/// Degrees: the car shows its nose and its left side, as in the menu's hall.
constexpr float kStandHeading = 230.f;
constexpr float kTurntableRadius = 3.f;
/// The top of the turntable, where the car stands. The solid floor is there too, so that the car's contact shadow lies
/// on the plate rather than inside it.
constexpr float kTurntableTop = 0.03f;

// What AddRoom needs to light a hall. The garage keeps the default range and shadows, and the
// store sets its own.
struct Room {
    art::Rooms::Lamp key;  ///< the soft light from above, as a direction and a colour
    Environment::Settings air;
    float lampIntensity = 1.f, lampRange = 8.f;
    /// On a pale floor the car's own contact shadow reads better than a shadow map's ragged edge.
    LightShadows shadows = LightShadows::Soft;
};

SceneObject& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material, bool shadows) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.shadows = shadows ? ShadowCasting::On : ShadowCasting::Off;
    return renderer.object();
}

MaterialPtr Glowing() {
    // A new material on each call, so changing one leaves the other glowing meshes as they are.
    MaterialPtr material = Material::Lit(kWhite, 0.2f);
    material->SetFloat("_Glow", 1.5f);
    material->SetFloat("_NightGlow", 1.5f);
    return material;
}

SceneObject& AddRoom(std::string name, const Room& room, const std::vector<art::Rooms::Lamp>& lamps) {
    SceneObject& root = SceneObject::Create(std::move(name));
    // A solid floor for the car to stand on.
    root.Add<BoxCollider>(Vec3(30.f, 1.f, 30.f), Vec3(0.f, kTurntableTop - 0.5f, 0.f));
    root.Add<Environment>().settings = room.air;
    // The key's position is not a place: x and y are angles in degrees and z is the intensity. The
    // store's {60, 15, 0.9} shines 60 degrees downwards, turned by 15, at a strength of 0.9.
    auto& key = root.AddChild("KeyLight", kZero, Euler(room.key.position.x, room.key.position.y, 0)).Add<Light>();
    key.type = LightType::Directional;
    key.color = room.key.color;
    key.intensity = room.key.position.z;
    key.shadows = room.shadows;
    for (const art::Rooms::Lamp& lamp : lamps) {
        auto& light = root.AddChild("Lamp", lamp.position).Add<Light>();
        light.type = LightType::Point;
        light.color = lamp.color;
        light.intensity = room.lampIntensity;
        light.range = room.lampRange;
        light.haloSize = 0.6f;
    }
    return root;
}

Ref<Transform> AddStand(SceneObject& room, Color top, Color rim) {
    AddMesh(room, "Turntable", art::Rooms::Turntable(kTurntableRadius, top, rim), Glowing(), false);
    // 1 cm above the solid floor, so that a car put here starts clear of the collider rather than
    // inside it.
    return room.AddChild("Stand", {0.f, kTurntableTop + 0.01f, 0.f}, Euler(0, kStandHeading, 0)).transform();
}

void BuildGarageScene() {
    AddSceneBasics(GameStateType::None);
    Room room;
    // Elevation, heading and strength of the light through the skylights.
    room.key = {{50.f, -20.f, 0.55f}, Color::Hex(0xffe2bd)};
    room.air.zenith = Color::Hex(0x6d6a66);
    room.air.horizon = Color::Hex(0xd9b98f);
    room.air.ground = Color::Hex(0x3a3936);
    // Black adds no light, so no sun shows in the air of an indoor scene.
    room.air.sunGlow = kBlack;
    room.air.ambientSky = Color::Hex(0x9c8f80);
    room.air.ambientGround = Color::Hex(0x5a5047);
    room.lampIntensity = 1.3f;
    SceneObject& bay = AddRoom("GarageBay", room, art::Rooms::GarageLamps());
    // The shell casts no shadow, or its own walls and roof could keep the key light, which comes
    // from outside, off the car. The props do cast theirs.
    AddMesh(bay, "Shell", art::Rooms::GarageShell(), Material::Lit(), false);
    AddMesh(bay, "Props", art::Rooms::GarageProps(), Material::Lit(), true);
    AddMesh(bay, "Lamps", art::Rooms::GarageLampShades(), Glowing(), false);
    const Ref<Transform> stand = AddStand(bay, Color::Hex(0x3c3f44), Color::Hex(0xffb347));

    SceneObject& garage = SceneObject::Create("VehicleGarage");
    // The stand has to exist by now, as the garage spawns its car there.
    garage.Add<VehicleGarage>().spawnPoint = stand;
    garage.Add<VehicleGarageScene>();
    AddShowroomCamera({.background = Color::Hex(0x1a1816)});
}

void BuildStoreScene() {
    AddSceneBasics(GameStateType::None);
    Room room;
    room.key = {{60.f, 15.f, 0.9f}, Color::Hex(0xfffaf2)};
    room.air.zenith = Color::Hex(0xcfd8e6);
    room.air.horizon = Color::Hex(0xf7f4ee);
    room.air.ground = Color::Hex(0xb8bcc4);
    room.air.sunGlow = kBlack;
    room.air.ambientSky = Color::Hex(0xd6dce6);
    room.air.ambientGround = Color::Hex(0xa8acb4);
    room.lampIntensity = 0.8f;
    room.lampRange = 10.f;
    // This turns off the key light's shadows for the whole hall, the props' included, although
    // their mesh is set to cast them.
    room.shadows = LightShadows::None;
    SceneObject& hall = AddRoom("ShopHall", room, art::Rooms::ShopLamps());
    AddMesh(hall, "Shell", art::Rooms::ShopShell(), Glowing(), false);
    AddMesh(hall, "Props", art::Rooms::ShopProps(), Material::Lit(), true);
    // Unlit, so that the banner's picture keeps its own colours whatever the lamps do.
    MaterialPtr banner = Material::Unlit();
    banner->SetTexture("_MainTex", art::Rooms::ShopBanner());
    AddMesh(hall, "Banner", art::Rooms::ShopBannerBoard(), banner, false);
    const Ref<Transform> stand = AddStand(hall, Color::Hex(0xaab2bd), Color::Hex(0x4aa3ff));

    SceneObject& store = SceneObject::Create("VehicleStore");
    store.Add<VehicleShop>().spawnPoint = stand;
    store.Add<VehicleShopScene>();
    AddShowroomCamera({.background = Color::Hex(0xe9edf2)});
}

}  // namespace

void RegisterGarage() {
    // Only the builders are handed over here; a scene's objects are made when its builder runs.
    Scenes::Register(GameScene::vehicleGarageScene, BuildGarageScene);
    Scenes::Register(GameScene::vehicleStoreScene, BuildStoreScene);
    RegisterGarageScreens();
}

void BuildLevelRewardStand() {
    // Far from the hall, so that neither is seen from the other.
    constexpr Vec3 kPlace{60.f, 0.f, 0.f};
    SceneObject& root = SceneObject::Create("LevelRewardShowroom");
    root.transform().SetPosition(kPlace);
    // On the root and not on the set, so that it stays active while the set is switched off and
    // can switch it on.
    auto& showroom = root.Add<CarRewardedLevelShowroom>();
    SceneObject& set = root.AddChild("Scenery");
    // 1 m thick and centred at 0.03 - 0.5 = -0.47, which brings its top to 0.03, level with the
    // plate.
    set.Add<BoxCollider>(Vec3(20.f, 1.f, 20.f), Vec3(0.f, kTurntableTop - 0.5f, 0.f));
    AddMesh(set, "Turntable", art::Rooms::Turntable(kTurntableRadius, Color::Hex(0x2c3038), Color::Hex(0x7dd3a8)),
            Glowing(), false);
    AddMesh(set, "Backdrop", art::Rooms::RewardBackdrop(), Glowing(), false);
    // Aimed at the car: from 6 m up, tilted down by 70 degrees, the beam moves 6 / tan 70 = 2.2 m
    // forwards before it reaches the ground, from z = -2 to about 0.2. That path is some 6.4 m
    // long, well within the range.
    auto& spot = set.AddChild("Spot", {0.f, 6.f, -2.f}, Euler(70.f, 0.f, 0.f)).Add<Light>();
    spot.type = LightType::Spot;
    spot.color = Color::Hex(0xfff1d6);
    spot.intensity = 1.6f;
    spot.range = 14.f;
    spot.spotAngle = 70.f;
    showroom.spawnVehiclePoint =
        set.AddChild("Stand", {0.f, kTurntableTop + 0.01f, 0.f}, Euler(0, kStandHeading, 0)).transform();
    // The focus is in world space, so it needs kPlace added, unlike the children of the set, whose
    // positions are relative to it.
    SceneObject& camera = AddShowroomCamera(
        {.focus = kPlace + Vec3(0.f, 0.72f, 0.f), .background = Color::Hex(0x0f1a17), .depth = 1.f}, false);
    // Under the set, the camera goes on and off together with the scenery.
    camera.transform().SetParent(set.transform());
    showroom.showroomObjects = set;
    // Last, once everything is in place. Until the set is switched on, neither its camera nor its
    // light has any effect on the scene around it.
    set.SetActive(false);
}

}  // namespace content
