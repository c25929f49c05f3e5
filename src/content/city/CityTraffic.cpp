/*
 * Sets up the moving traffic under one root: a TrafficSystem on the lane graph, with a template
 * and a share for each model. A template holds the function that dresses a car's root object with
 * its meshes, paint, roof loads, lights and driving component. The load meshes and their material
 * are made once and shared by the templates. Triggers over the dirt districts then set a density
 * of their own.
 */
#include "content/city/CityTraffic.h"

#include "art/city/layout/CityLayout.h"
#include "art/geometry/MeshBuilder.h"
#include "content/vehicles/TrafficModels.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "jobs_world/traffic/TriggerTrafficDensity.h"
#include "jobs_world/traffic/VehicleTrafficLightsController.h"
#include "kits/traffic/TrafficSystem.h"
#include "shell/Layers.h"

namespace content::city {

using namespace engine;
using namespace KorvelStudios;

namespace {

constexpr float kDrawDistance = 220.f, kLoadDrawDistance = 70.f;
constexpr int kCarsOnDirtRoads = 4;

/// What a car may carry on its roof, standing on the origin with the rack's feet.
std::vector<MeshPtr> RoofLoads() {
    art::MeshBuilder mesh;
    const auto rack = [&] {
        mesh.pen.color = Color::Hex(0x26282c);
        // The bars stand from 0 to 0.08, and the loads begin at that height: the brown case, 0.24
        // high around 0.2, spans 0.08 to 0.32.
        for (const float z : {-kRackBarSpacing / 2, kRackBarSpacing / 2})
            mesh.Box({0, 0.04f, z}, {1.05f, 0.08f, 0.05f});
    };
    rack();
    mesh.pen.color = Color::Hex(0xf6c22c);
    mesh.Ellipsoid({0.1f, 0.12f, 0}, {0.28f, 0.04f, kRoofLoadLength / 2}, 8, 4);
    const MeshPtr surfboard = mesh.Build();
    rack();
    mesh.pen.color = Color::Hex(0x8a4a2c);
    mesh.Box({-0.2f, 0.2f, 0}, {0.5f, 0.24f, 0.8f});
    mesh.pen.color = Color::Hex(0x2c6aa8);
    mesh.Box({0.28f, 0.24f, 0.05f}, {0.38f, 0.32f, 0.7f});
    return {surfboard, mesh.Build()};
}

Template TrafficCar(const TrafficModel& model, const std::vector<MeshPtr>& loads, const MaterialPtr& loadMaterial) {
    // The model is held by reference, so the list it comes from must outlive the template; the
    // loads and the material are held by value.
    return {model.name, [&model, loads, loadMaterial, roof = model.roofLoad](SceneObject& root) {
                root.SetLayer(Layers::kTraffic);
                const auto levels = AddTrafficModel(root, model, kWhite, kDrawDistance);
                auto& paint = root.Add<AutoColorTrafficCar>();
                paint.colors = TrafficPaints();
                paint.body = levels.front();
                paint.distantBodies.assign(levels.begin() + 1, levels.end());

                auto& extras = root.Add<RandomObjectTrafficCar>();
                // A model without a roof spot goes through an empty list, so roof is read only
                // where it has a value.
                for (const MeshPtr& load : roof ? loads : std::vector<MeshPtr>{}) {
                    extras.objects.push_back(root.AddChild("Load", *roof));
                    extras.objects.back()->Add<MeshRenderer>(load, loadMaterial).maxDistance = kLoadDrawDistance;
                }
                root.Add<VehicleTrafficLightsController>();
                auto& car = root.Add<kits::TrafficCar>();
                car.size = model.size;
                car.crashesWith = MaskOf(Layers::kVehicle, Layers::kTraffic);
            }};
}

void AddQuietZones(const art::city::CityLayout& layout, SceneObject& root) {
    for (const art::city::CityPlan::Zone& zone : layout.plan.zones) {
        if (layout.plan.districts[size_t(zone.district)].road != art::city::RoadKind::Dirt) continue;
        // Plan coordinates are flat: their y becomes the world's z, and the area's height becomes
        // the box's depth.
        SceneObject& object = root.AddChild("Quiet zone", {zone.area.Center().x, 0, zone.area.Center().y});
        object.SetLayer(Layers::kTriggers);
        object.Add<BoxCollider>(Vec3(zone.area.width, 160.f, zone.area.height)).SetTrigger(true);
        object.Add<TriggerTrafficDensity>().densityOnEnter = kCarsOnDirtRoads;
    }
}

}  // namespace

void AddTraffic(const art::city::CityLayout& layout) {
    SceneObject& root = SceneObject::Create("Traffic");
    // A reference into the component just added, so the lines below set up the system itself and
    // not a copy.
    kits::TrafficSystem::Settings& settings = root.Add<kits::TrafficSystem>(BuildLanes(layout)).settings;
    const std::vector<MeshPtr> loads = RoofLoads();
    const MaterialPtr loadMaterial = Material::Lit();
    for (const TrafficModel& model : TrafficModels())
        settings.models.push_back({TrafficCar(model, loads, loadMaterial), model.share});
    settings.obstacles = MaskOf(Layers::kVehicle, Layers::kCharacter);
    settings.cover = MaskOf(Layers::kDefault);
    settings.drawDistance = kDrawDistance;
    root.Add<KorvelTrafficManager>();
    AddQuietZones(layout, root);
}

}  // namespace content::city
