#include "content/vehicles/VehicleTemplate.h"

#include "content/driving/VehicleKit.h"
#include "content/vehicles/Instruments.h"
#include "content/vehicles/VehicleCustoms.h"
#include "content/vehicles/VehicleMaterials.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "kits/mesh_combiner/MeshCombiner.h"
#include "places/triggers/DetectTrigger.h"
#include "player_vehicles/components/VehicleComponentsManager.h"
#include "player_vehicles/equipment/PartMeshes.h"
#include "player_vehicles/equipment/VehicleDoors.h"
#include "player_vehicles/equipment/VehicleHeadLight.h"
#include "player_vehicles/equipment/VehicleLightsManager.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "player_vehicles/garage/VehicleData.h"
#include "shell/Layers.h"
#include "vehicle/body/CarController.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/GlassDO.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/jobs/NPC_Vehicle_Seat.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

constexpr float kSteeringWheelLock = 200.f;  ///< degrees to either side
constexpr VehicleHeadlightPreset kLowBeam{55.f, 4.f, {35.f, 95.f}, 7.f}, kHighBeam{110.f, 6.f, {25.f, 75.f}, 1.f};
constexpr float kGlassHealth = 0.1f;

void AddOwnership(SceneObject& root, const VehicleDesign& design) {
    root.Add<VehicleData>().uid = design.uid;
    auto& job = root.Add<VehicleJob>();
    job.vehicleJobType = design.jobType;
    job.filter = design.jobs;
    job.capacidade = design.capacity;
    job.vehicleBonus = design.bonus;
    auto& fuel = root.Add<FuelSystem>();
    fuel.maxFuel = design.tank;
    fuel.economyLevel = design.economy;
    root.Add<VehicleTriggerDetector>();
}

/// Passengers fill the back first, from the kerb side.
void AddPassengerSeats(SceneObject& root, const CabinDesign& cabin) {
    std::vector<Vec3> places;
    if (cabin.rearSeat)
        places = {{cabin.seat.x, cabin.seat.y, *cabin.rearSeat}, {-cabin.seat.x, cabin.seat.y, *cabin.rearSeat}};
    places.push_back(cabin.seat);
    auto& seats = root.Add<NPC_Vehicle_Seat>().seats;
    for (const Vec3 place : places) seats.emplace_back(root.AddChild("PassengerSeat", place).transform());
}

void AddLights(SceneObject& root, const BodyDesign& shape) {
    SceneObject& lamp =
        root.AddChild("HeadLight", {0.f, shape.body.top.Evaluate(shape.body.front), shape.body.front + 0.05f});
    auto& light = lamp.Add<Light>();
    light.type = LightType::Spot;
    light.color = Color::Hex(0xfff3dc);
    auto& headLight = lamp.Add<VehicleHeadLight>();
    headLight.lowHeadlightPreset = kLowBeam;
    headLight.highHeadlightPreset = kHighBeam;

    auto& lights = root.Add<VehicleLightsManager>();
    lights.bodyLightMaterial = VehicleMaterials::Shared().lamps;
    lights.InteriorMaterials = {InstrumentMaterial()};
    lights.FindMeshRenderers();
}

void AddTrunk(SceneObject& root, const VehicleDesign& design, const VehicleLooks& looks) {
    constexpr float kAngleUnderAWing = 50.f;
    auto& doors = root.Add<VehicleDoors>();
    doors.trunk = looks.lid->transform();
    doors.angleTrunk = design.shape.trunk.angle;
    if (const auto wing = looks.options.find("spoiler_wing"); wing != looks.options.end())
        doors.limitOnGameobject.push_back({kAngleUnderAWing, wing->second});
}

void AddCombiners(SceneObject& root, const VehicleLooks& looks) {
    auto& fixtures = looks.cabin->AddChild("Fixtures").Add<kits::MeshCombiner>();
    root.Add<VehiclePartsMeshManager>().vehiclePartsMeshes = {{{looks.trim, looks.seats}, fixtures}};
    auto& lid = root.Add<MeshCombinerHelper>();
    lid.portaMalasParent = looks.lid->AddChild("Meshes").Add<kits::MeshCombiner>();
    lid.portaMalasMesh = {looks.lidSkin};
}

/// Lets a hard blow leave the panel hanging from `joints`, and a harder one tear it off.
void Hinge(SceneObject& panel, float looseForce, std::vector<Vantor::PartJoint> joints) {
    const Bounds bounds = panel.Get<MeshRenderer>()->mesh->bounds;
    SceneObject& solid = panel.AddChild("LooseCollider");
    solid.SetLayer(Layers::kVehicleParts);
    solid.Add<BoxCollider>(bounds.Size() * Vec3(0.95f, 0.6f, 0.8f), bounds.Center()).SetEnabled(false);

    auto& part = panel.Add<Vantor::DetachableObject>();
    part.Mass = 8.f;
    part.LooseForce = looseForce;
    part.BreakForce = 9000.f;
    part.DisableCollidersBeetwenLoseAndDetach = true;
    part.DamageCheckPoints = {bounds.Center(), bounds.Center() + kRight * bounds.Extents().x,
                              bounds.Center() + kLeft * bounds.Extents().x};
    part.Joints = std::move(joints);
}

void AddBreakables(Vantor::CarController& car, const VehicleDesign& design, const VehicleLooks& looks, Vec3 engineBay) {
    constexpr float kBumperStrength = 24.f, kBonnetStrength = 16.f, kSag = 7.f, kBonnetGape = 14.f;
    const float corner = design.shape.body.halfWidth * 0.8f;
    const auto hangingFrom = [](float x) {
        return Vantor::PartJoint{.hingeAnchor = {x, 0.f, 0.f},
                                 .hingeAxis = kForward,
                                 .useLimits = true,
                                 .minLimit = -kSag,
                                 .maxLimit = kSag};
    };
    for (const auto& bumper : {looks.frontBumper, looks.rearBumper})
        Hinge(*bumper, kBumperStrength, {hangingFrom(corner), hangingFrom(-corner)});
    const Vantor::PartJoint ajar{.useLimits = true,
                                 .minLimit = -kBonnetGape,
                                 .useSpring = true,
                                 .springTargetPosition = -kBonnetGape * 0.5f,
                                 .springForce = 300.f,
                                 .springDamper = 5.f};
    if (looks.bonnet) Hinge(*looks.bonnet, kBonnetStrength, {ajar});

    for (const Ref<SceneObject>& pane : looks.panes) {
        auto& glass = pane->Add<Vantor::GlassDO>();
        glass.Health = kGlassHealth;
        glass.SoundShardsType = Vantor::GlassShardsType::Medium;
        glass.ShardsParticles = AddGlassShards(*pane, kZero);
    }
    AddCarDamage(car, engineBay).IgnoreFindInChildsMeshesAndColliders.emplace_back(looks.cabin->transform());
}

void BuildVehicle(SceneObject& root, const VehicleDesign& design) {
    root.SetLayer(Layers::kVehicle);
    Vantor::CarController& car = AddChassis(root, design.chassis, design.handling);
    const VehicleLooks looks = AddVehicleLooks(root, design);
    car.VehicleName = design.name;
    car.BaseViews = {looks.body};
    car.FirstPersonCameraPos = looks.eye->transform();
    car.SteerWheel = looks.steeringWheel->transform();
    car.SteerWheelMaxAngle = kSteeringWheelLock;

    root.Add<Vehicles::Components::VehicleComponentsManager>();
    AddOwnership(root, design);
    AddPassengerSeats(root, design.shape.interior);
    AddVehicleCustoms(car, design, looks);
    AddLights(root, design.shape);
    AddTrunk(root, design, looks);
    AddCombiners(root, looks);

    const Vec3 engineBay{0.f, design.chassis.beltHeight - 0.2f, design.chassis.frontAxle + 0.1f};
    AddCarSound(car, design.engineVoice);
    AddCarEffects(car, {VehicleModel::Of(design)->exhaust}, engineBay);
    AddBreakables(car, design, looks, engineBay);
}

}  // namespace

Template VehicleTemplate(const VehicleDesign& design) {
    return {design.name, [&design](SceneObject& root) { BuildVehicle(root, design); }};
}

}  // namespace content
