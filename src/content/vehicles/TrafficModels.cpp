/*
 * Turns the fleet's designs into light street vehicles and hangs them on scene objects.
 * TrafficModels makes an entry, with three meshes and perhaps a place for a roof load, for each
 * design that has a share in traffic; AddTrafficModel then gives a car those meshes as distance
 * levels. The cars share one material and differ by their renderers' tint. Models, paints and
 * material are built on the first call and kept, so the references handed out stay good.
 */
#include "content/vehicles/TrafficModels.h"

#include "content/vehicles/ContactShadow.h"
#include "content/vehicles/VehicleModel.h"
#include "engine/data/DataFile.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;

namespace {

/// Metres from the camera up to which the two finer levels are drawn.
constexpr float kNearUntil = 24.f, kMiddleUntil = 70.f;

TrafficModel MakeTrafficModel(const VehicleDesign& design) {
    const ChassisLayout& chassis = design.chassis;
    const auto level = [&](art::Detail detail) { return PlainVehicleMesh(design.shape, detail); };
    TrafficModel model{design.name,
                       {chassis.width, chassis.height, chassis.length},
                       chassis.frontAxle - chassis.rearAxle,
                       design.trafficShare,
                       {level(art::Detail::Near), level(art::Detail::Middle), level(art::Detail::Far)}};
    model.roofLoad = RoofLoadPlace(*model.levels.front(), kRackBarSpacing, kRoofLoadLength);
    // Comes after RoofLoadPlace, which reads the mesh's positions and indices.
    for (const MeshPtr& mesh : model.levels) mesh->drawnOnly = true;
    return model;
}

}  // namespace

const std::vector<TrafficModel>& TrafficModels() {
    static const std::vector<TrafficModel> models = [] {
        std::vector<TrafficModel> all;
        for (const VehicleDesign& design : FleetDesigns())
            if (design.trafficShare > 0.f) all.push_back(MakeTrafficModel(design));
        return all;
    }();
    return models;
}

const std::vector<Color>& TrafficPaints() {
    static const auto paints = DataFile::Load("vehicles/fleet.json")["trafficPaints"].List<Color>();
    return paints;
}

const MaterialPtr& TrafficMaterial() {
    static const MaterialPtr material = [] {
        auto paint = std::make_shared<Material>("car");
        paint->name = "TrafficPaint";
        paint->keywords.Set("TRAFFIC");
        return paint;
    }();
    return material;
}

// Gives -infinity where no triangle lies over the point, which callers must expect. Both windings
// count, since u and v are divided by the same signed area. For a(-1, 1, 0), b(1, 1, 0), c(0, 2,
// 2) and z = 1, area is 4, u 0.25 and v 0.5, so the height is 1.5.
float HeightOnCentreLine(const Mesh& body, float z) {
    float height = -kInfinity;
    for (std::size_t corner = 0; corner + 2 < body.indices.size(); corner += 3) {
        const Vec3 a = body.positions[body.indices[corner]], b = body.positions[body.indices[corner + 1]],
                   c = body.positions[body.indices[corner + 2]];
        // Barycentric weights of (0, z) in the triangle seen from above.
        const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        // A triangle seen edge-on from above has no area to divide by.
        if (std::abs(area) < 1e-9f) continue;
        const float u = (-a.x * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / area;
        const float v = ((b.x - a.x) * (z - a.z) + a.x * (b.z - a.z)) / area;
        if (u < 0.f || v < 0.f || u + v > 1.f) continue;
        height = std::max(height, a.y + u * (b.y - a.y) + v * (c.y - a.y));
    }
    return height;
}

std::optional<Vec3> RoofLoadPlace(const Mesh& body, float barSpacing, float length) {
    // A bar stands on the roof panel, within this much of its top, and the two may differ by the rack's give.
    constexpr float kPanelDepth = 0.2f, kLevel = 0.04f, kStep = 0.05f, kEndClearance = 0.2f;
    float top = -kInfinity;
    for (float z = body.bounds.min.z; z <= body.bounds.max.z; z += kStep)
        top = std::max(top, HeightOnCentreLine(body, z));

    // The load's middle keeps half its length plus the clearance from either end: 1.9 m on a body
    // from -2 to 2 is tried from -0.85 to 0.85. A body too short for that leaves the list empty.
    std::vector<float> places;
    for (float z = body.bounds.min.z + kEndClearance + length / 2; z <= body.bounds.max.z - kEndClearance - length / 2;
         z += kStep) {
        const float rear = HeightOnCentreLine(body, z - barSpacing / 2),
                    front = HeightOnCentreLine(body, z + barSpacing / 2);
        // A bar over a gap has height -infinity and fails the first test, so the difference of two
        // infinities is not reached.
        if (std::min(rear, front) > top - kPanelDepth && std::abs(rear - front) <= kLevel) places.push_back(z);
    }
    if (places.empty()) return std::nullopt;
    // The median is itself a place that passed, even where the good places fall into separate
    // stretches.
    const float z = places[places.size() / 2];
    return Vec3(
        0.f, std::min(HeightOnCentreLine(body, z - barSpacing / 2), HeightOnCentreLine(body, z + barSpacing / 2)), z);
}

std::vector<Ref<MeshRenderer>> AddTrafficModel(SceneObject& car, const TrafficModel& model, Color paint,
                                               float farthest) {
    // Capped so that the reaches don't decrease: a farthest of 50 gives 24, 50 and 50.
    const float reaches[] = {std::min(kNearUntil, farthest), std::min(kMiddleUntil, farthest), farthest};
    auto& group = car.Add<LodGroup>();
    std::vector<Ref<MeshRenderer>> renderers;
    for (std::size_t level = 0; level < model.levels.size(); ++level) {
        auto& renderer = car.Add<MeshRenderer>(model.levels[level], TrafficMaterial());
        renderer.tint = paint;
        // Shadows are cast by the next coarser mesh; the last level casts none.
        renderer.shadowMesh = model.levels[std::min(level + 1, model.levels.size() - 1)];
        if (level + 1 == model.levels.size()) renderer.shadows = ShadowCasting::Off;
        group.AddLevel(reaches[level], {renderer});
        renderers.emplace_back(renderer);
    }
    AddContactShadow(car, {model.size.x, model.size.z});
    return renderers;
}

}  // namespace content
