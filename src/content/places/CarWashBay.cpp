/*
 * Builds the car wash as a bay in the world and a screen on the root UI. The bay is a trigger
 * volume whose CarWashLocation receives references to everything a wash needs: marker, props, car
 * position, camera and animation. Of these, the props, the camera and the washer start inactive,
 * while the marker is visible from the start. The screen works the same way around CarWashUI,
 * which holds the widgets it changes and receives the button clicks. Shapes are built in code with
 * their colours in the mesh, which is why the materials are white.
 */
#include "content/places/CarWashBay.h"

#include "art/geometry/MeshBuilder.h"
#include "art/people/People.h"
#include "content/ui/ShellScreens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "player_vehicles/wash/CarWash.h"
#include "player_vehicles/wash/CarWashUI.h"
#include "shell/Layers.h"
#include "shell/settings/CameraObject.h"
#include "shell/ui/PlayerAndMoneyInfo.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

constexpr float kBayWidth = 4.4f, kBayLength = 8.f, kTriggerHeight = 4.f;  ///< metres
constexpr Color kFoam = Color::Hex(0xf4fbff), kWater = Color::Hex(0x7fd3f7), kHose = Color::Hex(0x1f8f4a);

// Returns the renderer rather than the object, since callers can still reach the object through
// it, as the water jet and the cloth do.
MeshRenderer& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, MaterialPtr material) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.shadows = ShadowCasting::Off;
    return renderer;
}

/// Wet floor with patches of foam, a drain along the middle, and hoses coiled on two posts.
void AddWashProps(SceneObject& props) {
    art::MeshBuilder floor;
    floor.pen.color = Color::Hex(0x5f6b75).WithAlpha(0.55f);
    // The layers are stacked by millimetres so that they do not flicker in one plane: the water's
    // top is at 0.045 + 0.005 = 0.05 and the drain's at 0.057. Only top faces are built, as the
    // others would never be seen.
    floor.Box({0.f, 0.045f, 0.f}, {kBayWidth, 0.01f, kBayLength}, art::MeshBuilder::kTop);
    floor.pen.color = kFoam.WithAlpha(0.8f);
    for (const Vec3 patch : {Vec3(-1.3f, 0.f, 1.8f), Vec3(1.4f, 0.f, -0.6f), Vec3(-0.8f, 0.f, -2.4f)})
        floor.Cylinder(patch + kUp * 0.05f, 0.7f, 0.01f, 16);
    floor.pen.color = Color::Hex(0x2a2e33);
    floor.Box({0.f, 0.052f, 0.f}, {0.3f, 0.01f, kBayLength - 1.f}, art::MeshBuilder::kTop);
    const MaterialPtr wet = Material::Lit(kWhite, 0.9f);
    // Blending is needed for the alpha in the mesh colours, 0.55 for water and 0.8 for foam. The
    // hoses are opaque, so they get a mesh and a material of their own.
    wet->blend = Blend::Alpha;
    AddMesh(props, "wet floor", floor.Build(), wet);

    art::MeshBuilder hoses;
    for (const float side : {-1.f, 1.f}) {
        hoses.pen.color = Color::Hex(0x9aa1aa);
        // The posts stand at 2.2 + 0.4 = 2.6 m from the middle, outside the bay's edge at 2.2. A
        // box is placed by its centre, so 0.9 up with a height of 1.8 puts the foot on the ground.
        hoses.Box({side * (kBayWidth / 2.f + 0.4f), 0.9f, -1.f}, {0.14f, 1.8f, 0.14f});
        hoses.pen.color = kHose;
        for (int turn = 0; turn < 3; ++turn)
            hoses.Cylinder({side * (kBayWidth / 2.f + 0.25f), 1.1f - 0.09f * float(turn), -1.f}, 0.28f, 0.05f, 14,
                           false);
    }
    AddMesh(props, "hoses", hoses.Build(), Material::Lit(kWhite, 0.3f));
}

/// The hose and its water in the right hand, the cloth ready beside them.
void AddWasherGear(SceneObject& washer, CarWashAnimation& animation) {
    Ref<Transform> hand;
    // The body must already be built, or there are no bones to find. Inactive objects are searched
    // too, and if several bones had the name, the last would be used.
    for (const Ref<Transform>& bone : washer.GetAllInChildren<Transform>(Inactive::Include))
        if (bone->object().Name() == "RightHand") hand = bone;
    animation.rightHand = hand;
    // A figure without that bone still gets its gear, hung on the washer itself, and `rightHand`
    // stays empty.
    SceneObject& holder = hand ? hand->object() : washer;

    art::MeshBuilder nozzle;
    nozzle.pen.color = kHose;
    nozzle.Cylinder({0.f, -0.12f, 0.f}, 0.022f, 0.2f, 8);
    nozzle.pen.color = Color::Hex(0xf2c230);
    nozzle.Cylinder({0.f, -0.2f, 0.f}, 0.03f, 0.06f, 8);
    SceneObject& hose = holder.AddChild("mangueira_pano");
    SceneObject& gun = hose.AddChild("mangueira");
    AddMesh(gun, "nozzle", nozzle.Build(), Material::Lit(kWhite, 0.4f));

    art::MeshBuilder jet;
    jet.pen.color = kWater.WithAlpha(0.55f);
    // The negative height makes the cone run down from the nozzle, widening from 0.02 to 0.16 on
    // the way.
    jet.Cone({0.f, -0.22f, 0.f}, 0.02f, 0.16f, -1.4f, 10, false);
    const MaterialPtr water = Material::Unlit(kWhite, Blend::Alpha);
    // Both sides of the thin cone are drawn, so the water does not lose its far wall when seen
    // through the near one.
    water->cull = Cull::None;
    auto& stream = AddMesh(gun, "jet", jet.Build(), water);
    // The jet hangs under the hose, so hiding the hose hides the water as well, while the
    // animation can switch the jet alone.
    animation.mangueiraParticle = stream.object();

    art::MeshBuilder cloth;
    cloth.pen.color = Color::Hex(0xf2c230);
    cloth.RoundedBox({0.f, -0.1f, 0.03f}, {0.16f, 0.05f, 0.2f}, 0.02f);
    // The cloth is a sibling of the hose, not its child, so either can be shown without the other.
    // It starts hidden.
    AddMesh(holder, "pano", cloth.Build(), Material::Lit(kWhite, 0.1f)).object().SetActive(false);
}

SceneObject& AddWasher(SceneObject& bay, CarWashAnimation& animation) {
    SceneObject& washer = bay.AddChild("Washer");
    // The order matters: the body first, then the gear that looks for its hand, and last the
    // switch to inactive.
    art::People::Build(washer, "car_washer", art::People::kHosing);
    AddWasherGear(washer, animation);
    washer.SetActive(false);
    return washer;
}

SceneObject& AddBayCamera(SceneObject& bay) {
    SceneObject& object = bay.AddChild("Bay camera", {4.5f, 3.8f, 2.f}, Euler(31, -114, 0));
    object.SetTag(Camera::kMainTag);
    auto& camera = object.Add<Camera>();
    camera.nearClip = 0.3f;
    camera.fieldOfView = 58.f;
    object.Add<CameraObject>();
    // It is tagged as a main camera, so it stays inactive until the wash to keep it from drawing
    // over the driving view. From beside the bay it looks down and across, at the ground near the
    // middle.
    object.SetActive(false);
    return object;
}

}  // namespace

void BuildCarWashBay(SceneObject& parent, Pose bay) {
    SceneObject& place = parent.AddChild("car wash bay");
    place.SetLayer(Layers::kTriggers);
    place.transform().SetPose(bay);
    // The box is raised by half its height, so it spans 0 to 4 m above the ground instead of being
    // half buried.
    place.Add<BoxCollider>(Vec3(kBayWidth, kTriggerHeight, kBayLength), kUp * (kTriggerHeight / 2.f)).SetTrigger(true);
    auto& location = place.Add<CarWashLocation>();

    art::MeshBuilder ring;
    ring.pen.color = Color::Hex(0x12a4d9).WithAlpha(0.8f);
    for (const float side : {-1.f, 1.f}) {
        // The four bars trace the trigger's own footprint, at x = ±2.2 and z = ±4, so the marker
        // shows exactly where a car sets it off.
        ring.Box({side * kBayWidth / 2.f, 0.06f, 0.f}, {0.16f, 0.02f, kBayLength}, art::MeshBuilder::kTop);
        ring.Box({0.f, 0.06f, side * kBayLength / 2.f}, {kBayWidth, 0.02f, 0.16f}, art::MeshBuilder::kTop);
    }
    const MaterialPtr glow = Material::Unlit(kWhite, Blend::Alpha);
    SceneObject& marker = place.AddChild("marker");
    marker.SetLayer(Layers::kDefault);
    marker.Add<MeshRenderer>(ring.Build(), glow).shadows = ShadowCasting::Off;
    location.worldIcon = marker;

    SceneObject& props = place.AddChild("wash objects");
    props.SetLayer(Layers::kDefault);
    AddWashProps(props);
    props.SetActive(false);
    location.washObjects = props;
    // With no offset given, the car's place is the origin of the bay, which is the pose the caller
    // passed.
    location.vehiclePosition = place.AddChild("car").transform();
    location.washCamera = AddBayCamera(place);
    auto& animation = place.Add<CarWashAnimation>();
    // The animation component has to exist by now, because building the washer also fills in its
    // hand and water jet.
    animation.npcWasher = AddWasher(place, animation);
    location.carWashAnimation = animation;
}

void BuildCarWashScreen(Widget sheet) {
    // The screen hides itself once it is set up, from the group that holds it.
    const Widget holder = sheet.Group("car_wash_screen").Fill();
    const Widget screen = holder.Menu("car_wash");
    auto& ui = holder.Add<CarWashUI>();
    ui.panel = screen;
    ui.playerAndMoneyInfo =
        BuildPlayerAndMoneyInfo(screen).Pin(kTopRight, {-kMargin, -kMargin}).As<PlayerAndMoneyInfo>();

    const Widget card = screen.Card("wash").Width(560).Pin(kBottom, {0.f, kMargin});
    const Widget heading = card.Row("heading");
    heading.Emblem("local_car_wash", Colors().info);
    const Widget texts = heading.Column("texts", 0.f).Grow();
    texts.Label("Lava Jato Brilho", Type::Title);
    ui.price = texts.Label("", Type::Caption).Named("price");
    ui.percentWashing = card.ProgressBar("progress", Colors().info, 16.f).As<ui::Slider>();
    ui.onCompleteWashPanel = card.Badge("completed", "Lavagem concluída!", Look::Positive);

    // The two wash buttons and the "already clean" text share this row, and all three grow, so
    // whichever are shown divide its full width between them.
    const Widget bottom = card.Row("bottom");
    ui.bottomBar = bottom;
    ui.startWashButton = bottom.Button("wash", "Lavar", Look::Primary, "local_car_wash")
                             .Grow()
                             .FocusFirst()
                             .OnClick(ui, &CarWashUI::StartWash);
    ui.watchAdWash =
        bottom.Button("free", "Lavar grátis", Look::Positive, "smart_display").Grow().OnClick(ui, &CarWashUI::WashByAD);
    ui.carIsCean = bottom.Label("O carro já está limpo", Type::Strong).Named("clean").Grow();
    const Widget exit = card.Button("exit", "Sair", Look::Secondary, "logout").OnClick(ui, &CarWashUI::Exit);
    ui.exitWashButton = exit;
    // The button's text is a child named "label"; holding it separately lets the wording change
    // without touching the button.
    ui.exitBtText = exit.Child("label");
    // The cancel input takes the same path as the exit button, so leaving has a single handler.
    screen.OnCancel(ui, &CarWashUI::Exit);
}

}  // namespace content
