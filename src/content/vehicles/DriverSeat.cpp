/*
 * Puts the driver into a vehicle and fits the cabin with its choice of steering wheels. The models
 * come from a JSON catalogue that is read once. AddDriverSeat either seats the chosen character
 * and stops there, or adds a DriverCharacterManager, hands every wheel to a SteeringWheelManager
 * and passes on the camera's changes between first person and other views. The catalogue's first
 * entry has a special part: it stands for the wheel that the cabin already has.
 */
#include "content/vehicles/DriverSeat.h"

#include "art/vehicles/SteeringWheels.h"
#include "art/vehicles/VehicleMaterials.h"
#include "characters/driving/DriverCharacterManager.h"
#include "characters/seated/CameraInVehicle.h"
#include "characters/seated/PlayerCharacterInCar.h"
#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

constexpr float kCabinSeenWithin = 45.f;  // metres

/// One entry of assets/vehicles/steering_wheels.json.
struct WheelModel {
    std::string key, name;
    int price = 0;
    float radius = 0;
    std::optional<art::SteeringWheelDesign> design;  ///< none for the factory's, which the cabin already has
};

struct WheelCatalogue {
    // Both hold for all the models; AddSteeringWheels copies them into each entry.
    float grip = 0, depth = 0;
    std::vector<WheelModel> wheels;
};

art::Finish ReadFinish(const DataNode& node) {
    art::Finish finish;
    node.Read("color", finish.color);
    // Without a gloss or a metal value the finish is matt and not metallic.
    finish.gloss = node["gloss"].Or(0.f);
    finish.metal = node["metal"].Or(0.f);
    return finish;
}

const WheelCatalogue& Catalogue() {
    // Kept until the program ends and never changed, so references to its models stay good, such
    // as the one that the mesh's lambda takes in AddSteeringWheels.
    static const WheelCatalogue catalogue = [] {
        const DataNode file = DataFile::Load("vehicles/steering_wheels.json");
        WheelCatalogue read{.grip = file["grip"].Float(0.f, 60.f), .depth = file["depth"].Float(-0.15f, 0.15f)};
        for (const DataNode& node : file["wheels"].Items()) {
            WheelModel& model = read.wheels.emplace_back();
            node.Read("key", model.key);
            node.Read("name", model.name);
            node.ReadOptional("price", model.price);
            model.radius = node["radius"].Float(0.12f, 0.25f);
            // The first entry is the factory's. Its radius is still read, for the hands, but it
            // gets no design, and any design fields beside it are ignored.
            if (read.wheels.size() == 1) continue;
            // The file gives the full thickness and the design takes half of it: 0.03 becomes a
            // grip of 0.015.
            model.design = art::SteeringWheelDesign{.radius = model.radius,
                                                    .grip = node["thickness"].Float(0.008f, 0.03f) * 0.5f,
                                                    .rim = ReadFinish(node["rim"]),
                                                    .spokes = ReadFinish(node["spokeFinish"]),
                                                    .hub = ReadFinish(node["hub"]),
                                                    .spokeCount = node["spokes"].Int(2, 4),
                                                    .spokeWidth = node["spokeWidth"].Float(0.01f, 0.06f)};
            if (node.Has("marker")) model.design->marker = ReadFinish(node["marker"]);
        }
        file["wheels"].Require(!read.wheels.empty(), "at least the factory's wheel");
        return read;
    }();
    return catalogue;
}

/// The factory's wheel is the cabin's own; the others hang beside it, switched off until one is fitted.
std::vector<SteeringWheelModel> AddSteeringWheels(const VehicleLooks& looks, SteeringWheelManager& manager) {
    std::vector<SteeringWheelModel> fitted;
    SceneObject& factory = *looks.steeringWheel;
    const WheelCatalogue& catalogue = Catalogue();
    for (const WheelModel& model : catalogue.wheels) {
        // An entry without a design keeps this reference to the cabin's own wheel, which is not
        // switched off.
        Ref<SceneObject> wheel = factory;
        if (model.design) {
            const Transform& at = factory.transform();
            // The pose is local, so the new wheel lands on the factory's place only if that one is
            // also placed relative to the cabin.
            wheel = looks.cabin->AddChild(model.name, at.LocalPosition(), at.LocalRotation());
            // The mesh is shared by the model's name, so each name in the catalogue has to be
            // different.
            const MeshPtr mesh = Assets::Shared<Mesh>("vehicles/steering wheels/" + model.name,
                                                      [&model] { return art::SteeringWheelMesh(*model.design); });
            auto& renderer = wheel->Add<MeshRenderer>(mesh, art::VehicleMaterials::Shared().cabin);
            renderer.shadows = ShadowCasting::Off;
            renderer.maxDistance = kCabinSeenWithin;
            wheel->SetActive(false);
        }
        // Each model goes into both lists in the catalogue's order, the factory's included, so
        // that they match entry by entry.
        manager.steerings.push_back({.steerTransform = wheel->transform(),
                                     .steerSize = model.radius,
                                     .DepthOffset = catalogue.depth,
                                     .leftAngleOffset = catalogue.grip,
                                     .rightAngleOffset = catalogue.grip});
        fitted.push_back({.key = model.key, .name = model.name, .price = model.price, .model = wheel});
    }
    return fitted;
}

}  // namespace

// Asks for the catalogue only to have it read now, so that a mistake in it shows before the first
// cabin is built.
void CheckSteeringWheels() {
    (void)Catalogue();
}

std::vector<SteeringWheelModel> AddDriverSeat(SceneObject& root, const VehicleDesign& design,
                                              const VehicleLooks& looks) {
    const Vec3 seat = design.shape.interior.seat;
    // Mirrored in x, as in DriverPlace::Of, so that the driver sits behind the wheel.
    SceneObject& place = root.AddChild("Driver", {-seat.x, seat.y, seat.z});
    if (design.seatsChosenCharacter) {
        place.Add<PlayerCharacterInCar>();
        return {};
    }
    auto& driver = place.Add<DriverCharacterManager>();
    auto& manager = looks.cabin->AddChild("SteeringWheels").Add<SteeringWheelManager>();
    driver.SteeringWheelManager = manager;
    std::vector<SteeringWheelModel> fitted = AddSteeringWheels(looks, manager);
    // The handler runs after this function has returned, so it holds its own Ref to the driver.
    root.Add<CameraInVehicle>().OnFirstCameraChange.Connect(
        driver, [driver = Ref<DriverCharacterManager>(driver)](bool firstPerson) {
            driver->UpdateFirstPersonState(firstPerson);
        });
    return fitted;
}

}  // namespace content
