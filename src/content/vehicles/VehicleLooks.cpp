/*
 * Builds the visible objects of a player's vehicle from the meshes of its VehicleModel and returns
 * references to them, which the vehicle's template ties to behaviour. AddVehicleLooks places the
 * outer panels first, because the plates, a hatch's window and many options hang from the bumpers
 * or the lid; those children subtract the parent's pivot to keep their place in the vehicle. The
 * panels themselves cast no shadow, and one mesh under the cabin does it for them. AddWheelLooks
 * dresses a single wheel, with the spinning parts and the brake under separate parents.
 */
#include "content/vehicles/VehicleLooks.h"

#include "art/vehicles/VehicleMaterials.h"
#include "content/vehicles/ContactShadow.h"
#include "content/vehicles/Instruments.h"
#include "content/vehicles/RideOnPanel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"

namespace content {

using namespace engine;
using namespace art;

namespace {

constexpr float kLegibleWithin = 25.f, kCabinSeenWithin = 45.f;  // metres

/// Below a parent that is unrotated in the vehicle and stands at `origin`.
SceneObject& AddPanel(SceneObject& parent, std::string name, const VehicleModel::Panel& panel, Vec3 origin = kZero) {
    const VehicleMaterials& materials = VehicleMaterials::Shared();
    SceneObject& object = parent.AddChild(std::move(name), panel.pivot - origin);
    auto& renderer = AddShadowless(object, panel.mesh, {materials.body});
    // Lamps are a second submesh and need a material of their own at index 1; a panel without them
    // keeps the body's alone.
    if (panel.mesh->subMeshes.size() > 1) renderer.materials.push_back(materials.lamps);
    return object;
}

SceneObject& AddPane(SceneObject& parent, std::string name, const VehicleModel::Panel& pane, Vec3 origin = kZero) {
    SceneObject& object = parent.AddChild(std::move(name), pane.pivot - origin);
    AddShadowless(object, pane.mesh, {VehicleMaterials::Shared().glass});
    return object;
}

WorldText& AddPlate(SceneObject& panel, std::string name, const VehicleModel& model, const Pose& pose, Vec3 origin) {
    SceneObject& plate = panel.AddChild(std::move(name), pose.position - origin, pose.rotation);
    // The search goes through the children too, because the lid is a bare hinge whose renderer
    // sits on its Skin child. The skin must therefore exist before a plate is hung from the lid.
    plate.Add<RideOnPanel>(*panel.GetInChildren<MeshRenderer>());
    AddShadowless(plate, model.plate, {VehicleMaterials::Shared().body});
    auto& label = plate.AddChild("Label", {0.f, -0.015f, -0.003f}).Add<WorldText>("TRV2024", 0.078f);
    label.tint = Color::Hex(0x101114);
    label.shadows = ShadowCasting::Off;
    label.maxDistance = kLegibleWithin;
    return label;
}

void AddCabin(SceneObject& root, const VehicleModel& model, VehicleLooks& looks) {
    SceneObject& cabin = root.AddChild("Cabin");
    const auto add = [&](const char* name, const MeshPtr& mesh, const Pose& pose = {}) -> SceneObject& {
        SceneObject& object = cabin.AddChild(name, pose.position, pose.rotation);
        AddShadowless(object, mesh, {VehicleMaterials::Shared().cabin}).maxDistance = kCabinSeenWithin;
        return object;
    };
    looks.cabin = cabin;
    looks.trim = add("Trim", model.trim);
    looks.seats = add("Seats", model.seats);
    looks.steeringWheel = add("SteeringWheel", SteeringWheelMesh(), model.driver.steeringWheel);
    looks.eye = root.AddChild("Eye", model.driver.eye);
    AddInstruments(cabin, model.driver.instruments, model.driver.screen);
}

/// Each option hangs from the panel that it moves with.
void AddOptions(SceneObject& root, const VehicleModel& model, VehicleLooks& looks) {
    for (const auto& [key, panel] : model.options) {
        // The key's prefix picks the parent: front_sport goes to the front bumper, spoiler_wing to
        // the lid, exhaust_wide and body_wide to the root. The bumpers and the lid must already be
        // in looks.
        SceneObject& parent = key.starts_with("front")     ? *looks.frontBumper
                              : key.starts_with("rear")    ? *looks.rearBumper
                              : key.starts_with("spoiler") ? *looks.lid
                                                           : root;
        // Option meshes are drawn in the vehicle's coordinates with a pivot of zero, so the
        // parent's position is taken off again. Under a lid hinged at z -1.2 the option gets a
        // local z of 1.2 and lands where it was drawn.
        SceneObject& option =
            AddPanel(parent, key, panel, &parent == &root ? kZero : parent.transform().LocalPosition());
        option.SetActive(false);
        looks.options[key] = option;
    }
    if (!model.ladder.mesh) return;
    // A company vehicle puts its ladder up when its job begins (FirmaCustoms, which the customs add).
    AddPanel(root, "escada", model.ladder).SetActive(false);
}

}  // namespace

MeshRenderer& AddShadowless(SceneObject& object, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(materials));
    renderer.shadows = ShadowCasting::Off;
    return renderer;
}

VehicleLooks AddVehicleLooks(SceneObject& root, const VehicleDesign& design) {
    const VehicleModel& model = *VehicleModel::Of(design);
    const Vec3 hinge = model.lid.pivot;
    VehicleLooks looks;
    looks.body = AddPanel(root, "Body", model.body).Get<MeshRenderer>();
    if (model.bonnet.mesh) looks.bonnet = AddPanel(root, "Bonnet", model.bonnet);
    looks.frontBumper = AddPanel(root, "FrontBumper", model.frontBumper);
    looks.rearBumper = AddPanel(root, "RearBumper", model.rearBumper);
    looks.lid = root.AddChild("TrunkLid", hinge);
    // The lid is an empty object at the hinge, so turning it swings the skin and whatever else
    // hangs from it about that point.
    looks.lidSkin = AddPanel(*looks.lid, "Skin", model.lid, hinge);

    looks.panes = {AddPane(root, "Windscreen", model.windscreen), AddPane(root, "SideWindows", model.sideWindows)};
    if (model.rearWindow.mesh) {
        const bool onLid = design.shape.trunk.kind == TrunkDesign::Kind::Hatch;
        looks.panes.emplace_back(
            AddPane(onLid ? *looks.lid : root, "RearWindow", model.rearWindow, onLid ? hinge : kZero));
    }

    looks.frontPlate = AddPlate(*looks.frontBumper, "FrontPlate", model, model.frontPlate, model.frontBumper.pivot);
    // With a sill at 0.7, a plate at 0.85 rises with the lid, while one at 0.7 or lower stays on
    // the bumper.
    const bool plateOnLid = design.shape.rearPlate > design.shape.trunk.sill;
    looks.rearPlate = AddPlate(plateOnLid ? *looks.lid : *looks.rearBumper, "RearPlate", model, model.rearPlate,
                               plateOnLid ? hinge : model.rearBumper.pivot);

    AddCabin(root, model, looks);
    AddOptions(root, model, looks);
    AddContactShadow(*looks.cabin, {design.chassis.width, design.chassis.length});
    // This mesh goes into the shadow alone, standing in for the panels that AddShadowless keeps
    // out of it. It hangs from the cabin, so AddCabin has to run first.
    looks.cabin->AddChild("Shadow").Add<MeshRenderer>(model.shadow, VehicleMaterials::Shared().cabin).shadows =
        ShadowCasting::Only;
    return looks;
}

WheelLooks AddWheelLooks(SceneObject& view, SceneObject& hub, const VehicleDesign& design, bool left) {
    const WheelLayout& wheels = design.shape.wheels;
    // The shared wheel models are stretched to fit: x by the tyre's width, y and z by its radius.
    const Vec3 scale{wheels.width / kModelTyreWidth, Vec2(wheels.radius / kModelTyreRadius)};
    const auto add = [&](SceneObject& parent, const char* name, Quat whenLeft) -> SceneObject& {
        SceneObject& object = parent.AddChild(name, kZero, left ? whenLeft : kIdentity);
        object.transform().SetLocalScale(scale);
        return object;
    };
    const MaterialPtr& material = VehicleMaterials::Shared().wheel;
    const Quat aboutFace = Euler(0, 180, 0);
    // The tyre does not go through AddShadowless, as the vehicle's shadow mesh is built without
    // wheels.
    return {.rim = AddShadowless(add(view, "Rim", aboutFace), RimMesh(design.rim), {material}),
            .tyre = add(view, "Tyre", aboutFace).Add<MeshRenderer>(TyreMesh(), material),
            // Rolled over instead, so that the caliper stays behind the axle.
            .brake = AddShadowless(add(hub, "Brake", Euler(0, 0, 180)), BrakeMesh(), {material}),
            .spawnPoint = add(view, "spawnPoint", kIdentity).transform()};
}

}  // namespace content
