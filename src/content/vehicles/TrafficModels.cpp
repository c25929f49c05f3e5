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
    return {design.name,
            {chassis.width, chassis.height, chassis.length},
            chassis.frontAxle - chassis.rearAxle,
            design.trafficShare,
            {level(art::Detail::Near), level(art::Detail::Middle), level(art::Detail::Far)}};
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

std::vector<Ref<MeshRenderer>> AddTrafficModel(SceneObject& car, const TrafficModel& model, Color paint,
                                               float farthest) {
    const float reaches[] = {std::min(kNearUntil, farthest), std::min(kMiddleUntil, farthest), farthest};
    auto& group = car.Add<LodGroup>();
    std::vector<Ref<MeshRenderer>> renderers;
    for (std::size_t level = 0; level < model.levels.size(); ++level) {
        auto& renderer = car.Add<MeshRenderer>(model.levels[level], TrafficMaterial());
        renderer.tint = paint;
        renderer.shadowMesh = model.levels[std::min(level + 1, model.levels.size() - 1)];
        if (level + 1 == model.levels.size()) renderer.shadows = ShadowCasting::Off;
        group.AddLevel(reaches[level], {renderer});
        renderers.emplace_back(renderer);
    }
    AddContactShadow(car, {model.size.x, model.size.z});
    return renderers;
}

}  // namespace content
