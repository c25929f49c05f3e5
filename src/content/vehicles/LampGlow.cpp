#include "content/vehicles/LampGlow.h"

#include "engine/render/Light.h"
#include "engine/render/MeshTools.h"
#include "jobs_world/day_night/SkyDomeManager.h"
#include "player_vehicles/equipment/VehicleLightsManager.h"

namespace content {

using namespace engine;
using namespace art;
using KorvelStudios::SkyDomeManager;
using KorvelStudios::VehicleLightsManager;

namespace {

using Channels = VehicleLightsManager::light_floats;

constexpr Color kRed = Color::Hex(0xff1e14), kAmber = Color::Hex(0xff8a14), kWarm = Color::Hex(0xfff0d2);
/// How much of a halo is seen by day.
constexpr float kByDay = 0.2f;

struct HaloKind {
    Lamp lens;
    Color color;
    float size;  ///< metres across
    float (*strength)(const Channels&);
};
constexpr HaloKind kHaloKinds[] = {
    {Lamp::Tail, kRed, 1.2f, [](const Channels& lit) { return std::max(0.45f * lit.tail, lit.brake); }},
    {Lamp::Reverse, kWarm, 0.7f, [](const Channels& lit) { return 0.7f * lit.reverse; }},
    {Lamp::LowBeam, kWarm, 1.3f, [](const Channels& lit) { return 0.6f * lit.low_head; }},
    {Lamp::BlinkLeft, kAmber, 0.6f, [](const Channels& lit) { return std::max(lit.blink_left, lit.alarm); }},
    {Lamp::BlinkRight, kAmber, 0.6f, [](const Channels& lit) { return std::max(lit.blink_right, lit.alarm); }},
};

void Shine(Light& light, float intensity) {
    light.intensity = intensity;
    light.SetEnabled(intensity > 0.f);
}

class LampGlow : public Component {
public:
    struct Halo {
        Ref<Light> light;
        const HaloKind* kind;
    };

    Ref<VehicleLightsManager> lights;
    std::vector<Halo> halos;
    Ref<Light> wash;

private:
    void LateUpdate() override {
        const Channels& lit = lights->light_Values;
        const float seen = SkyDomeManager::IsNight() ? 1.f : kByDay;
        for (const Halo& halo : halos) Shine(*halo.light, seen * halo.kind->strength(lit));
        wash->color = Lerp(kRed, kWarm, lit.reverse);
        Shine(*wash, lit.tail * (0.35f + lit.brake + lit.reverse));
    }
};

/// Around the lenses of one lamp in one quarter of the body, given by the signs of its x and z.
Bounds LensesOf(const Mesh& body, Lamp lamp, Vec3 quarter) {
    // Shares of the half width and length. Nearer the middle are only light bars and the mirrors' repeaters.
    const Vec3 beyond = body.bounds.Extents() * Vec3(0.25f, 0.f, 0.7f);
    Bounds lenses;
    for (std::size_t i = 0; i < body.positions.size(); ++i) {
        const Vec3 at = body.positions[i] * quarter;
        if (Finish::LampOf(body.extras[i]) == lamp && at.x > beyond.x && at.z > beyond.z) lenses.Add(body.positions[i]);
    }
    return lenses;
}

Light& AddSpot(SceneObject& parent, Vec3 position, Quat rotation, float range) {
    auto& light = parent.AddChild("Glow", position, rotation).Add<Light>();
    light.type = LightType::Spot;
    light.range = range;
    light.SetEnabled(false);
    return light;
}

}  // namespace

void AddLampGlow(VehicleLightsManager& lights, const VehicleModel& model) {
    SceneObject& holder = lights.object().AddChild("LampGlow");
    auto& glow = holder.Add<LampGlow>();
    glow.lights = lights;

    // As the panels sit on the closed car.
    Mesh body = *model.body.mesh;
    for (const VehicleModel::Panel* panel : {&model.lid, &model.frontBumper})
        MeshTools::Append(body, *panel->mesh, Trs(panel->pivot, kIdentity));

    for (const HaloKind& kind : kHaloKinds) {
        for (const Vec3 quarter : {Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, 1, -1), Vec3(-1, 1, -1)}) {
            const Bounds lenses = LensesOf(body, kind.lens, quarter);
            if (lenses.Empty()) continue;
            // Without a range it lights nothing, and takes none of the few places for lights that do.
            Light& halo = AddSpot(holder, lenses.Center(), LookRotation(kForward * quarter.z), 0.f);
            halo.color = kind.color;
            halo.haloSize = kind.size;
            glow.halos.push_back({halo, &kind});
        }
    }
    glow.wash = AddSpot(holder, {0.f, 0.8f, body.bounds.min.z}, Euler(48, 180, 0), 6.f);
    glow.wash->spotAngle = 150.f;
}

}  // namespace content
