/*
 * Assembles a drivable vehicle from a VehicleDesign, as a template that runs BuildVehicle on a
 * root object. The order there matters: AddChassis yields the CarController that later steps
 * extend, and AddVehicleLooks yields the objects that the seat, customs, trunk, combiners, speaker
 * and damage attach to. The steering wheels returned by AddDriverSeat are handed on to the
 * customs. Sound, effects and damage come last, with one engine bay position shared by the latter
 * two.
 */
#include "content/vehicles/VehicleTemplate.h"

#include "art/sound/Mixers.h"
#include "art/vehicles/VehicleMaterials.h"
#include "content/driving/VehicleKit.h"
#include "content/vehicles/DriverSeat.h"
#include "content/vehicles/Instruments.h"
#include "content/vehicles/LampGlow.h"
#include "content/vehicles/VehicleCustoms.h"
#include "engine/render/Light.h"
#include "engine/render/WorldText.h"
#include "kits/mesh_combiner/MeshCombiner.h"
#include "media_tools/music/MusicPlayerCar.h"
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
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/jobs/NPC_Vehicle_Seat.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

constexpr float kSteeringWheelLock = 200.f;  ///< degrees to either side
constexpr VehicleHeadlightPreset kLowBeam{55.f, 4.f, {35.f, 95.f}, 7.f}, kHighBeam{110.f, 6.f, {25.f, 75.f}, 1.f};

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
void AddPassengerSeats(SceneObject& root, const art::CabinDesign& cabin) {
    std::vector<Vec3> places;
    // With a seat at (0.4, 0.5, 0.1) and a rear seat at z -0.8, the places are (0.4, 0.5, -0.8),
    // (-0.4, 0.5, -0.8) and then (0.4, 0.5, 0.1). Without a rear seat the front one is the sole
    // place. The order of the list is the order of filling.
    if (cabin.rearSeat)
        places = {{cabin.seat.x, cabin.seat.y, *cabin.rearSeat}, {-cabin.seat.x, cabin.seat.y, *cabin.rearSeat}};
    places.push_back(cabin.seat);
    auto& seats = root.Add<NPC_Vehicle_Seat>().seats;
    for (const Vec3 place : places) seats.emplace_back(root.AddChild("PassengerSeat", place).transform());
}

void AddLights(SceneObject& root, const VehicleDesign& design) {
    const art::BodyDesign& shape = design.shape;
    // A single spot light on the centre line serves for the headlights, at the height of the
    // body's nose and 5 cm in front of it.
    SceneObject& lamp =
        root.AddChild("HeadLight", {0.f, shape.body.top.Evaluate(shape.body.front), shape.body.front + 0.05f});
    auto& light = lamp.Add<Light>();
    light.type = LightType::Spot;
    light.color = Color::Hex(0xfff3dc);
    auto& headLight = lamp.Add<VehicleHeadLight>();
    headLight.lowHeadlightPreset = kLowBeam;
    headLight.highHeadlightPreset = kHighBeam;

    auto& lights = root.Add<VehicleLightsManager>();
    // This is the same shared material that AddVehicleLooks puts on the lamp submeshes of the
    // panels.
    lights.bodyLightMaterial = art::VehicleMaterials::Shared().lamps;
    lights.InteriorMaterials = {InstrumentMaterial()};
    lights.FindMeshRenderers();
    AddLampGlow(lights, *VehicleModel::Of(design));
}

void AddTrunk(SceneObject& root, const VehicleDesign& design, const VehicleLooks& looks) {
    constexpr float kAngleUnderAWing = 50.f;
    auto& doors = root.Add<VehicleDoors>();
    doors.trunk = looks.lid->transform();
    doors.angleTrunk = design.shape.trunk.angle;
    // The wing is looked up rather than taken for granted, since a Tailgate design has no
    // spoilers. Where it exists, its object is paired with a limit of 50 for the lid.
    if (const auto wing = looks.options.find("spoiler_wing"); wing != looks.options.end())
        doors.limitOnGameobject.push_back({kAngleUnderAWing, wing->second});
}

void AddCombiners(SceneObject& root, const VehicleLooks& looks) {
    auto& fixtures = looks.cabin->AddChild("Fixtures").Add<kits::MeshCombiner>();
    // Trim and seats can share one combiner because they keep still within the cabin; the steering
    // wheel is left out, as it turns.
    root.Add<VehiclePartsMeshManager>().vehiclePartsMeshes = {{{looks.trim, looks.seats}, fixtures}};
    auto& lid = root.Add<MeshCombinerHelper>();
    // The combiner is a child of the hinge object, so that what it holds swings with the lid.
    lid.portaMalasParent = looks.lid->AddChild("Meshes").Add<kits::MeshCombiner>();
    lid.portaMalasMesh = {looks.lidSkin};
}

void AddBreakables(Vantor::CarController& car, const VehicleLooks& looks, Vec3 engineBay) {
    for (const auto& bumper : {looks.frontBumper, looks.rearBumper}) HingeAsBumper(*bumper);
    if (looks.bonnet) HingeAsBonnet(*looks.bonnet);
    for (const Ref<SceneObject>& pane : looks.panes) MakeBreakable(*pane);
    Vantor::VehicleDamageController& damage = AddCarDamage(car, engineBay);
    damage.IgnoreFindInChildsMeshesAndColliders.emplace_back(looks.cabin->transform());
    // The label hangs below its plate, so the search up through the parents meets the plate's
    // renderer before the bumper's or the lid's. The plate is thus exempt from deforming, and
    // RideOnPanel ties it to the panel instead.
    for (const auto& label : {looks.frontPlate, looks.rearPlate})
        damage.IgnoreDeformMeshes.push_back(label->object().GetInParent<MeshRenderer>());
}

/// The music player's speaker, in the cabin: heard from the car by someone standing beside it.
void AddMusicSpeaker(SceneObject& root, const VehicleLooks& looks) {
    auto& source = looks.cabin->AddChild("MusicSpeaker").Add<AudioSource>();
    source.group = art::Mixers::PlayerMusic();
    source.spatialBlend = 0.6f;
    source.minDistance = 3.f;
    source.maxDistance = 25.f;
    root.Add<KorvelStudios::MusicPlayer::MusicPlayerCar>().source = source;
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
    const std::vector<SteeringWheelModel> steeringWheels = AddDriverSeat(root, design, looks);
    AddVehicleCustoms(car, design, looks, steeringWheels);
    AddLights(root, design);
    AddTrunk(root, design, looks);
    AddCombiners(root, looks);
    AddMusicSpeaker(root, looks);

    // The point lies 0.2 below the belt line and 0.1 ahead of the front axle: a belt at 0.9 and an
    // axle at 1.3 give (0, 0.7, 1.4).
    const Vec3 engineBay{0.f, design.chassis.beltHeight - 0.2f, design.chassis.frontAxle + 0.1f};
    AddCarSound(car, design.engineVoice);
    AddCarEffects(car, {VehicleModel::Of(design)->exhaust}, engineBay);
    AddBreakables(car, looks, engineBay);
}

}  // namespace

// The template keeps a reference to the design and reads it each time a vehicle is built, so the
// design has to outlive the template. The entries of FleetDesigns are passed in for this reason,
// not temporaries.
Template VehicleTemplate(const VehicleDesign& design) {
    return {design.name, [&design](SceneObject& root) { BuildVehicle(root, design); }};
}

}  // namespace content
