/*
 * Makes a finished car refittable: it adds the wheel, material, part, sound and camera components
 * that the workshop works through, and fills them from the design and the shared catalogue.
 * AddVehicleCustoms runs the steps in order and links their results: the material manager is given
 * the wheels, and the customs manager is given both. Part sets and steering wheels become child
 * objects of the car, which AddCameraPresets later finds by searching it, so they must be there
 * first. Most models that can be chosen are made beforehand and merely switched on and off.
 */
#include "content/vehicles/VehicleCustoms.h"

#include "art/vehicles/VehicleMaterials.h"
#include "content/vehicles/WorkshopCatalogue.h"
#include "engine/physics/Collider.h"
#include "engine/render/WorldText.h"
#include "player_vehicles/components/VehicleMaterialManager.h"
#include "player_vehicles/components/VehicleWheel.h"
#include "player_vehicles/customs/VehicleCustomsManager.h"
#include "player_vehicles/wash/VehicleDirtSystem.h"
#include "player_vehicles/workshop/BodykitObject.h"
#include "player_vehicles/workshop/CustomStoreCamera.h"
#include "player_vehicles/workshop/FirmaCustoms.h"
#include "player_vehicles/workshop/FurgaoVehicleCustomsManager.h"
#include "shell/Layers.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/jobs/VehicleJob.h"

namespace content {

using namespace engine;
using namespace art;
using namespace KorvelStudios::Vehicles;
using namespace KorvelStudios::Vehicles::Customs;

namespace {

constexpr const char* kSteeringWheelSet = WorkshopCatalogue::kSteeringWheelSet;

/// What a wheel that has come off rolls on.
void AddLooseWheelCollider(SceneObject& view, const WheelLayout& wheels) {
    MeshBuilder drum;
    // The cylinder is modelled along y, starting half its width below the origin so that it is
    // centred; the quarter turn about z lays its axis along x, as the axle runs.
    drum.pen.transform = Trs(kZero, Euler(0, 0, -90));
    drum.Cylinder({0.f, -wheels.width * 0.5f, 0.f}, wheels.radius, wheels.width, 12, false);
    SceneObject& object = view.AddChild("LooseCollider");
    object.SetLayer(KorvelStudios::Layers::kVehicleParts);
    // Starts disabled, since a wheel on the car is not to collide as a loose one.
    object.Add<MeshCollider>(drum.Build(), true).SetEnabled(false);
}

// The side is read from the sign of the wheel's local x, so the wheel must already stand in its
// place under the car, with its WheelView and WheelHub set. The looks go on those two objects,
// while the VehicleWheel that refers to them sits on the wheel's own object.
VehicleWheel& DressWheel(Vantor::Wheel& wheel, const VehicleDesign& design) {
    const bool left = wheel.transform().LocalPosition().x < 0.f;
    const WheelLooks looks = AddWheelLooks(wheel.WheelView->object(), wheel.WheelHub->object(), design, left);
    AddLooseWheelCollider(wheel.WheelView->object(), design.shape.wheels);
    auto& models = wheel.object().Add<VehicleWheel>();
    models.spawnPoint = looks.spawnPoint;
    models.defaultWheel = looks.rim;
    models.defaultTire = looks.tyre;
    models.defaultbrake = looks.brake;
    return models;
}

VehicleWheelsManager& AddWheelsManager(Vantor::CarController& car, const VehicleDesign& design) {
    constexpr float kSizeRange = 0.2f;
    auto& wheels = car.object().Add<VehicleWheelsManager>();
    wheels.FL = DressWheel(*car.Wheels[0], design);
    wheels.FR = DressWheel(*car.Wheels[1], design);
    wheels.RL = DressWheel(*car.Wheels[2], design);
    wheels.RR = DressWheel(*car.Wheels[3], design);
    wheels.currentSize = wheels.defaultSize = design.rimSize;
    wheels.minSize = design.rimSize - kSizeRange;
    wheels.maxSize = design.rimSize + kSizeRange;
    // A larger rim gets a thinner tyre, so the wheel as a whole stays as it is.
    wheels.radius13 = wheels.radius15 = wheels.radius20 = wheels.radius25 = design.shape.wheels.radius;
    wheels.presetDatabase = WorkshopCatalogue::Shared().rims;
    wheels.templateWheelDefault = RimTemplate(design.rim);
    wheels.vehicleWheelMaterialDefault = VehicleMaterials::Shared().wheel;
    return wheels;
}

// Gives the car its own copy of the shared body material, so that setting the factory colour here
// leaves the shared one, and with it other cars, as they were.
VehicleMaterialManager& AddMaterialManager(SceneObject& root, const VehicleDesign& design) {
    const VehicleMaterials& shared = VehicleMaterials::Shared();
    // The factory colour is on the car from its first frame, before the garage entry is read.
    const MaterialPtr factoryPaint = shared.body->Copy();
    factoryPaint->SetColor("_Color", design.paint);

    auto& materials = root.Add<VehicleMaterialManager>();
    materials.vehicleVisual = root.transform();
    // The key "body" covers both the car's copy and the shared material that it was copied from.
    // The keys must match those that AddVehicleCustoms gives to BodyPaint and glassColor.
    materials.vehicleMaterials = {
        {.keyReference = "body", .targetMaterials = {factoryPaint, shared.body}, .isDirty = true},
        {.keyReference = "glass", .targetMaterials = {shared.glass}, .isGlass = true}};
    materials.FindRenderes();
    return materials;
}

// Offers those parts of a set for which this car has a model. The first part stands for the
// factory state and is kept even without one. The default is the design's spoiler if the set
// contains that key, otherwise the first part. With parts "none", "lip" and "wing", models for
// "none" and "wing" and the spoiler "wing", the offer has two entries and "wing" is the default.
// In the bumper sets each entry also lists the factory bumper, so it belongs to whichever choice
// is made.
void AddPartSet(SceneObject& parent, const WorkshopCatalogue::PartSet& set, const VehicleDesign& design,
                const VehicleLooks& looks) {
    const bool factoryFitted =
        std::ranges::find(set.parts, design.spoiler, &WorkshopCatalogue::Part::key) != set.parts.end();
    std::vector<EnablePart::EnablePartObject> parts;
    for (const WorkshopCatalogue::Part& part : set.parts) {
        const bool first = &part == &set.parts.front();
        const auto option = looks.options.find(part.key);
        // The iterator may still be end() past this line, for a first part without a model, hence
        // the checks before each later use.
        if (!first && option == looks.options.end()) continue;
        parts.push_back({part.name, part.key, part.price, factoryFitted ? part.key == design.spoiler : first});
        if (option != looks.options.end()) parts.back().objects.push_back(option->second);
        if (part.key == "body_wide" && option != looks.options.end()) {
            auto& kit = option->second->Add<BodykitObject>();
            kit.offsetSideFront = kWideBodyFront;
            kit.offsetSideRear = kWideBodyRear;
        }
        // A bumper's alternatives are the factory's with more on it.
        if (set.key == "BumpFront") parts.back().objects.push_back(looks.frontBumper);
        if (set.key == "BumpRear") parts.back().objects.push_back(looks.rearBumper);
    }
    // A single entry is no choice, so the set gets no child object and AddCameraPresets finds
    // nothing to frame for it.
    if (parts.size() < 2) return;
    auto& offer = parent.AddChild(set.key).Add<CustomsEnableObjects>();
    offer.mainKey = set.key;
    // Moved last, as parts is empty from here on.
    offer.part.itens = std::move(parts);
}

/// Fitting a model switches it on; the driver's hands follow through the part-shown hook.
void AddSteeringWheelSet(SceneObject& parent, const std::vector<SteeringWheelModel>& models) {
    // The first model is the factory's: it is the default and costs 0, whatever price the model
    // itself names. With fewer than two models there is nothing to swap and no set is made.
    if (models.size() < 2) return;
    auto& offer = parent.AddChild(kSteeringWheelSet).Add<CustomsEnableObjects>();
    offer.mainKey = kSteeringWheelSet;
    offer.part.namesFactoryPart = true;
    for (const SteeringWheelModel& model : models) {
        const bool factory = &model == &models.front();
        offer.part.itens.push_back({.name = model.name,
                                    .key = model.key,
                                    .price = factory ? 0 : model.price,
                                    .defaultPart = factory,
                                    .objects = {model.model}});
    }
}

// Lays a carpet over the trunk floor and prepares each speaker box of the catalogue. The carpet
// runs from 0.14 m inside the tail to the bulkhead: with the rear at -2 and the bulkhead at -1 it
// is 0.86 m long, centred on z = -1.43. The bulkhead must therefore lie more than 0.14 m ahead of
// the rear.
void AddAudio(CustomSomAutomotivo& audio, SceneObject& cabin, const BodyDesign& shape) {
    constexpr float kBoxFromTail = 0.42f;
    const TrunkDesign& trunk = shape.trunk;
    const float tail = shape.body.rear + 0.14f;
    MeshBuilder mat;
    art::finishes::kCarpet.Dip(mat);
    mat.Box({0.f, trunk.floor + 0.02f, (tail + trunk.bulkhead) * 0.5f},
            {2.f * trunk.halfWidth, 0.01f, trunk.bulkhead - tail}, MeshBuilder::kTop);
    // A pickup's bed is left bare.
    if (trunk.kind != TrunkDesign::Kind::Tailgate) {
        // For a Tailgate trunk, TrunkCover is left unset.
        audio.TrunkCover = cabin.AddChild("TrunkCover");
        AddShadowless(*audio.TrunkCover, mat.Build(), {VehicleMaterials::Shared().cabin});
    }

    const WorkshopCatalogue& catalogue = WorkshopCatalogue::Shared();
    for (const WorkshopCatalogue::SpeakerBox& box : catalogue.speakerBoxes) {
        SceneObject& object = cabin.AddChild(box.name, {0.f, trunk.floor + 0.02f, shape.body.rear + kBoxFromTail});
        auto& renderer =
            AddShadowless(object, SpeakerBoxMesh(box.woofers, box.horns), {VehicleMaterials::Shared().speakers});
        // Each box is built now but hidden, as they all stand on the same spot.
        object.SetActive(false);
        audio.somObjects.push_back({.name = box.name,
                                    .disableTrunkCover = !box.keepsCover,
                                    .gameObject = object,
                                    .mesh = renderer,
                                    .themes = catalogue.speakerThemes,
                                    .price = box.price});
    }
}

/// Where the workshop's orbit camera frames one item from.
struct View {
    float angle, height, distance;  ///< degrees of yaw (0 looks from behind), degrees of pitch, metres
    bool focused = false;
};

// The name is taken by value and moved into the child. The position is local to the parent, which
// AddCameraPresets places at the car's origin, so it reads as car coordinates.
Ref<VehicleCustomsCameraPreset> AddPreset(SceneObject& parent, std::string name, Vec3 at, View view) {
    auto& preset = parent.AddChild(std::move(name), at).Add<VehicleCustomsCameraPreset>();
    preset.focused = view.focused;
    preset.angle = view.angle;
    preset.height = view.height;
    preset.distance = view.distance;
    return preset;
}

// Must run after the part sets are added, because it finds them by searching the car, inactive
// children included. Positions at the nose and tail take the origin as the middle of the length: a
// car 4 m long has its bumpers framed at z = 2 and z = -2.
void AddCameraPresets(VehicleCustomsManager& customs, Vantor::CarController& car, const VehicleDesign& design) {
    SceneObject& presets = car.object().AddChild("CameraPresets");
    const Vec3 frontWheel = car.Wheels[0]->transform().LocalPosition();
    customs.wheels.cameraPreset = AddPreset(presets, "Rims", frontWheel, {120.f, 14.f, 3.2f});
    // Wheels[0] is the front left one, so a step to the left moves the point outwards from the
    // car, towards the brake's open side.
    customs.brakePaint.cameraPreset = AddPreset(presets, "Brakes", frontWheel + kLeft * 0.2f, {110.f, 8.f, 1.6f, true});
    const float length = design.chassis.length;
    customs.AudioSystem.cameraPreset = AddPreset(presets, "Trunk", {0.f, 0.9f, -length / 2.f}, {0.f, 24.f, 4.5f});
    // The keys are the catalogue's set keys. An angle of 180 looks at the nose and 0 at the tail,
    // as yaw is counted from behind.
    const std::map<std::string, std::pair<Vec3, View>> parts{
        {"BumpFront", {{0.f, 0.4f, length / 2.f}, {180.f, 10.f, 3.6f}}},
        {"BumpRear", {{0.f, 0.4f, -length / 2.f}, {0.f, 10.f, 3.6f}}},
        {"Spoiler", {{0.f, 1.2f, -length / 2.f}, {20.f, 24.f, 4.f}}},
        {"Escape", {{0.f, 0.3f, -length / 2.f}, {-30.f, 8.f, 3.2f}}},
        {"Carroceria", {{0.f, 0.5f, 0.f}, {135.f, 12.f, 5.5f}}},
    };
    for (const auto& set : car.object().GetAllInChildren<CustomsEnableObjects>(Inactive::Include)) {
        // The steering wheels are seen from the driver's seat.
        if (set->mainKey == kSteeringWheelSet) {
            // Place and view are left at zero here; the interior template is what marks this
            // preset out.
            set->part.cameraPreset = AddPreset(presets, set->mainKey, kZero, {});
            set->part.cameraPreset->presetTemplate = VehicleCustomsCameraPreset::Template::VehicleInterior;
        }
        // A set whose key is not in the table is left without a preset from here.
        if (const auto view = parts.find(set->mainKey); view != parts.end())
            set->part.cameraPreset = AddPreset(presets, set->mainKey, view->second.first, view->second.second);
    }
}

}  // namespace

// Needs four wheels on the car, and looks whose eye and cabin are set, since both are
// dereferenced.
void AddVehicleCustoms(Vantor::CarController& car, const VehicleDesign& design, const VehicleLooks& looks,
                       const std::vector<SteeringWheelModel>& steeringWheels) {
    SceneObject& root = car.object();
    VehicleWheelsManager& wheels = AddWheelsManager(car, design);
    VehicleMaterialManager& materials = AddMaterialManager(root, design);
    // Links the wheels by hand, as they were made before the material manager existed.
    materials.VehicleWheels = wheels;

    SceneObject& sets = root.AddChild("PartSets");
    for (const WorkshopCatalogue::PartSet& set : WorkshopCatalogue::Shared().partSets)
        AddPartSet(sets, set, design, looks);
    AddSteeringWheelSet(sets, steeringWheels);

    // A van's manager declares more than it reads; a company's truck can wear its livery.
    auto& customs = design.jobType == KorvelStudios::VehicleJob::VehicleJobType::Furgao
                        ? root.Add<FurgaoVehicleCustomsManager>()
                        : root.Add<VehicleCustomsManager>();
    if (design.livery) {
        auto& firm = root.Add<FirmaCustoms>();
        firm.skin = VehicleModel::Of(design)->livery;
        // The ladder is found by its object name, so renaming that child would leave escada unset;
        // the rest of the livery still works without it.
        if (const auto ladder = root.transform().Find("escada")) firm.escada = ladder->object();
    }
    customs.materialManager = materials;
    customs.BodyPaint.key = "body";
    customs.BodyPaint.defaultColor = design.paint;
    customs.BodyPaint.canUseCustomTexture = true;
    customs.BodyPaint.defaultTexture = VehicleModel::Of(design)->livery;
    customs.glassColor.key = "glass";
    customs.glassColor.defaultColor = kFactoryGlass;
    customs.brakePaint.key = "brake";
    customs.brakePaint.defaultColor = kFactoryBrakes;
    customs.wheelsPaint.key = "wheel";
    customs.wheels.vehicleWheels = wheels;
    // Indices 0 and 1 are the front axle, 2 and 3 the rear, as in AddWheelsManager.
    customs.suspensions.frontWheels.wheels = {car.Wheels[0], car.Wheels[1]};
    customs.suspensions.rearWheels.wheels = {car.Wheels[2], car.Wheels[3]};
    customs.plate.frontPlates = {looks.frontPlate};
    customs.plate.rearPlates = {looks.rearPlate};
    customs.cameraSettings = {design.chassis.length, design.chassis.height, looks.eye->transform()};
    AddAudio(customs.AudioSystem, *looks.cabin, design.shape);
    // Comes after the part sets, and after customs exists to take the presets for rims, brakes and
    // sound.
    AddCameraPresets(customs, car, design);
    root.Add<KorvelStudios::VehicleDirtSystem>().vehicleMaterialManager = materials;
}

}  // namespace content
