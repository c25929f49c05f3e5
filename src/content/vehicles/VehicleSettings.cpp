/*
 * Registers the "Settings" asset, which brings together the fleet's templates, the ground
 * detection and the player's templates, and sets which physics layers collide. The kinds of ground
 * are read from their file once and kept. RegisterVehicleSettings fetches them at registration,
 * whereas the vehicle templates are made when the asset itself is built.
 */
#include "content/vehicles/VehicleSettings.h"

#include "content/driving/PlayerTemplates.h"
#include "content/driving/VehicleKit.h"
#include "content/vehicles/VehicleDesign.h"
#include "content/vehicles/VehicleTemplate.h"
#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"
#include "engine/physics/Physics.h"
#include "shell/Layers.h"
#include "vehicle/common/Settings.h"
#include "vehicle/ground/GroundDetection.h"

namespace content {

using namespace engine;
using namespace Vantor;

namespace {

/// A share of the tyre's grip: from ice to better than asphalt.
using GripShare = InRange<float, 0.05f, 1.5f>;

const std::vector<GroundConfig>& Grounds() {
    static const std::vector<GroundConfig> grounds = [] {
        constexpr std::pair<const char*, GroundType> kKinds[] = {
            {"Asphalt", GroundType::Asphalt}, {"Ground", GroundType::Ground}, {"Sand", GroundType::Sand},
            {"Gravel", GroundType::Gravel},   {"Dirt", GroundType::Dirt},     {"Desert", GroundType::Desert},
        };
        const DataNode file = DataFile::Load("driving/grounds.json");
        std::vector<GroundConfig> read;
        // The name is both the caption and the key in the file, where the grip is read as a share
        // from 0.05 to 1.5.
        for (const auto& [name, type] : kKinds)
            read.push_back({.Caption = name, .GroundType = type, .WheelStiffness = file[name].As<GripShare>()});
        return read;
    }();
    return grounds;
}

Template GroundDetectionTemplate(std::vector<GroundConfig> grounds) {
    return {"GroundDetection", [grounds = std::move(grounds)](SceneObject& root) {
                auto& detection = root.Add<GroundDetection>();
                // The component gets its own copy before the particles are added, because the
                // template's list is reused for each object built from it.
                detection.Configs = grounds;
                for (GroundConfig& ground : detection.Configs) AddGroundParticles(root, ground);
            }};
}

void SetCollisionMatrix() {
    using namespace KorvelStudios::Layers;
    // An empty mask means that these layers collide with nothing and are left for queries.
    for (const int queryOnly : {kAIDetection, kMapIcons, kStreetMap}) Physics::SetCollisionMask(queryOnly, 0);
    Physics::SetCollisionMask(kTrailerCoupler, MaskOf(kVehicle));
    // A panel comes off inside the hull that it was part of, and would be shot out of it.
    Physics::SetCollisionMask(kVehicleParts, MaskOf(kDefault, kRoad, kProps, kTerrain, kBridge));
}

}  // namespace

void RegisterVehicleSettings() {
    SetCollisionMatrix();
    Assets::Register<Vantor::Settings>("Settings", [grounds = Grounds()] {
        Vantor::Settings settings;
        settings.GameSettings.LayerForAiDetection = KorvelStudios::Layers::kAIDetection;
        // This must stay a reference into the fleet's list: VehicleTemplate holds on to the
        // design, and a copy would be gone after the loop's pass.
        for (const VehicleDesign& design : FleetDesigns())
            settings.GameSettings.AvailableVehicles.push_back(VehicleTemplate(design));
        settings.ResourcesSettings.DefaultGroundDetection = GroundDetectionTemplate(grounds);
        AddPlayerTemplates(settings.ResourcesSettings);
        return settings;
    });
}

void CheckGrounds() {
    (void)Grounds();
}

}  // namespace content
