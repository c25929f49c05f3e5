/*
 * Builds the workshop scene in code: the hall and its lights, the store with the spawn point on
 * the stand, one or two cameras, the skin importer and the screens. RegisterWorkshop binds two
 * scene names to the same BuildWorkshop, and they differ only in whether the pivot rig is added.
 * Both cameras get their lens from AddCameraLens, so field of view, clipping and background stay
 * alike. AddStore comes after AddHall because it hangs its props under the hall.
 */
#include "content/workshop/Workshop.h"

#include "art/places/WorkshopHall.h"
#include "content/shell/ShellScenes.h"
#include "content/workshop/WorkshopScreens.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "media_tools/files/TextureImporter.h"
#include "player_vehicles/customs/VehicleCustomsStore.h"
#include "player_vehicles/workshop/CustomStoreCamera.h"
#include "player_vehicles/workshop/CustomVehicleCameraAdvanced.h"
#include "shell/flow/GameScene.h"
#include "shell/settings/CameraObject.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Vehicles::Customs;

namespace {

constexpr float kFieldOfView = 58.f;  ///< degrees, on a wide screen
constexpr Color kHallAir = Color::Hex(0xdfe4ea);

/// A squarer screen sees more above and below, rather than losing the car's ends.
class WideFieldOfView : public Component {
public:
    Ref<Camera> camera;

private:
    void LateUpdate() override {
        constexpr float kWideAspect = 16.f / 9.f;
        // Worked out anew on each update, so a resized window is followed. At 16:9 or wider the
        // angle stays 58 degrees; at 4:3 the factor is 1.778 / 1.333 = 1.333 and the angle about
        // 77.
        camera->fieldOfView = kFieldOfView * std::max(1.f, kWideAspect / camera->Aspect());
    }
};

void AddLighting(SceneObject& hall) {
    Environment::Settings& air = hall.Add<Environment>().settings;
    air.zenith = Color::Hex(0xf4f6f8);
    air.horizon = Color::Hex(0xe9ecef);
    air.ground = Color::Hex(0x9a9ea4);
    air.sunGlow = kBlack;
    air.ambientSky = Color::Hex(0xd8dde6);
    air.ambientGround = Color::Hex(0x9c9a96);

    auto& key = hall.AddChild("KeyLight", kZero, Euler(58, 30, 0)).Add<Light>();
    key.type = LightType::Directional;
    key.color = Color::Hex(0xfff6ea);
    key.intensity = 0.8f;
    key.shadows = LightShadows::Soft;
    // A pair of point lights, one on either side of the middle and 0.7 below the hall's height.
    // Only the key light above asks for shadows.
    for (const float x : {-2.f, 2.f}) {
        auto& lamp = hall.AddChild("Lamp", {x, art::WorkshopHall::kHeight - 0.7f, 0.f}).Add<Light>();
        lamp.type = LightType::Point;
        lamp.color = Color::Hex(0xfff8ec);
        lamp.intensity = 0.6f;
        lamp.range = 9.f;
    }
}

SceneObject& AddHall() {
    // Static, so the meshes are made on the first build and used again whenever the scene is built
    // anew.
    static const art::WorkshopHall meshes = art::WorkshopHall::Make();
    SceneObject& hall = SceneObject::Create("Workshop");
    // The box is one unit thick and centred at -0.5, which puts its top face at y = 0, the level
    // from which the stand rises.
    hall.Add<BoxCollider>(Vec3(art::WorkshopHall::kWidth, 1.f, art::WorkshopHall::kDepth), Vec3(0.f, -0.5f, 0.f));
    constexpr float kStandSide = 4.6f;  ///< of the square inside the turntable
    // Centred at half its height, so that the box reaches from 0 up to exactly kStandHeight, the
    // value from which the spawn point is derived too.
    hall.AddChild("Stand collider")
        .Add<BoxCollider>(Vec3(kStandSide, art::WorkshopHall::kStandHeight, kStandSide),
                          Vec3(0.f, art::WorkshopHall::kStandHeight / 2.f, 0.f));

    // Floor and walls share this one material, so a change to it shows on both.
    const MaterialPtr painted = Material::Lit(kWhite, 0.35f);
    painted->SetFloat("_Glow", 1.6f);
    painted->SetFloat("_NightGlow", 1.6f);
    hall.AddChild("Floor").Add<MeshRenderer>(meshes.floor, painted).shadows = ShadowCasting::Off;
    hall.AddChild("Walls").Add<MeshRenderer>(meshes.walls, painted).shadows = ShadowCasting::Off;
    AddLighting(hall);
    return hall;
}

SceneObject& AddStore(SceneObject& hall) {
    static const art::WorkshopHall meshes = art::WorkshopHall::Make();
    SceneObject& props = hall.AddChild("Props");
    props.Add<MeshRenderer>(meshes.props, Material::Lit(kWhite, 0.25f));
    // The props start switched off and nothing in this scene's construction turns them on; the
    // store holds them as StoreObjects.
    props.SetActive(false);

    SceneObject& object = SceneObject::Create("VehicleCustomsStore");
    auto& store = object.Add<VehicleCustomsStore>();
    store.StoreObjects = props;
    auto& scene = object.Add<VehicleCustomsStoreScene>();
    scene.customStore = store;
    // The spawn lies 0.05 above the top of the stand's collider, so the point itself is clear of
    // the box.
    scene.vehicle_spawn_position =
        object.AddChild("Spawn", {0.f, art::WorkshopHall::kStandHeight + 0.05f, 0.f}).transform();
    return object;
}

Camera& AddCameraLens(SceneObject& object) {
    object.SetTag(Camera::kMainTag);
    auto& camera = object.Add<Camera>();
    camera.nearClip = 0.2f;
    camera.background = Background::Color;
    camera.backgroundColor = kHallAir;
    camera.haze = false;
    object.Add<CameraObject>();
    // LateUpdate uses the camera without a check, so the reference has to be set as soon as the
    // component is added.
    object.Add<WideFieldOfView>().camera = camera;
    return camera;
}

/// Needed even beside the rig: the screens talk to it, and it switches itself off there.
void AddOrbitCamera() {
    // The pivot stays at the origin, under the middle of the stand, and the look view sits 0.75
    // above it. Both are objects of their own, so moving the camera does not carry them along.
    SceneObject& pivot = SceneObject::Create("Pivot");
    SceneObject& look = SceneObject::Create("LookView");
    look.transform().SetPosition({0.f, 0.75f, 0.f});
    SceneObject& object = SceneObject::Create("Main Camera");
    object.transform().SetPosition({-3.f, 1.8f, 4.f});
    AddCameraLens(object);
    auto& orbit = object.Add<CustomStoreCamera>();
    orbit.pivot = pivot.transform();
    orbit.lookView = look.transform();
}

void AddPivotRig() {
    // At the height of a standing eye over the stand, which the rig circles.
    constexpr float kEyeHeight = 1.1f;
    SceneObject& rig = SceneObject::Create("Camera Rig");
    rig.transform().SetPosition(kUp * kEyeHeight);
    rig.Add<CustomVehicleCameraAdvanced>();
    // The nesting separates the turns: turning Horizontal carries everything below it, turning
    // Vertical only the camera. The camera sits 5 back along z, so either turn moves it on a
    // sphere of radius 5 around the rig.
    SceneObject& horizontal = rig.AddChild("Horizontal");
    SceneObject& clamped = horizontal.AddChild("Clamped");
    SceneObject& vertical = clamped.AddChild("Vertical");
    AddCameraLens(vertical.AddChild("Camera", {0.f, 0.f, -5.f}));
}

void BuildWorkshop(bool withRig) {
    AddNeutralSceneBasics();
    SceneObject& hall = AddHall();
    AddStore(hall);
    if (withRig) AddPivotRig();
    AddOrbitCamera();
    // The player's skins are read through it while the car is on the stand.
    SceneObject::Create("TextureImporter").Add<TextureImporter>();
    BuildWorkshopScreens();
}

}  // namespace

void RegisterWorkshop() {
    Scenes::Register(GameScene::vehicleCustomsScene, [] { BuildWorkshop(false); });
    Scenes::Register(kWorkshopRigScene, [] { BuildWorkshop(true); });
}

}  // namespace content
