/*
 * Picks the point and spot lights that matter to one view and packs them for the shaders, and
 * separately adds glow quads that face the camera. Choose has to run for a view before Reaching is
 * asked, since Reaching only searches the short list that Choose left, nearest first. AddHalos
 * does not use that list but walks the lights itself, so a lamp that was not chosen can still
 * glow.
 */
#include "engine/render/gpu/LocalLights.h"

#include "engine/render/Light.h"
#include "engine/render/gpu/ViewUniforms.h"

namespace engine::gl {
namespace {

/// A light fades out over the last stretch before this distance from the camera, so that it does not pop.
constexpr float kFarthestLight = 90.f, kFadeMetres = 30.f;

float HalfAngleCosine(float degrees) {
    return std::cos(degrees * 0.5f * kDegToRad);
}

// Point lights keep a zero cone and a color.w of 1. For spots, cone dotted with the direction from
// the lamp, plus color.w, is 0 at the outer edge and 1 at the inner: 90 and 60 degrees give
// cosines 0.707 and 0.866, a scale of 6.29 and a w of -4.45.
LocalLights::Packed Pack(const Light& light, float strength) {
    LocalLights::Packed packed{.place = Vec4(light.transform().Position(), 1.f / (light.range * light.range)),
                               .color = Vec4(ToLight(light.color) * (light.intensity * strength), 1.f)};
    if (light.type == LightType::Spot) {
        const float outer = HalfAngleCosine(light.spotAngle);
        // The floor keeps the division finite when both angles are equal.
        const float scale = 1.f / std::max(HalfAngleCosine(light.innerSpotAngle) - outer, 1e-3f);
        packed.color.w = -outer * scale;
        packed.cone = Vec4(light.transform().Forward() * scale, 0.f);
    }
    return packed;
}

Bounds ReachOf(const Light& light) {
    const Vec3 at = light.transform().Position();
    const Bounds sphere = Bounds::Around(at, Vec3(light.range * 2.f));
    if (light.type != LightType::Spot || light.spotAngle >= 180.f) return sphere;
    // The widest the cone gets within its range: 90 degrees and 10 m give 7.07 m.
    const float radius = light.range * std::sin(light.spotAngle * 0.5f * kDegToRad);
    const Bounds cone = Bounds{{-radius, -radius, 0.f}, {radius, radius, light.range}}.Transformed(
        Trs(at, light.transform().Rotation()));
    // The corners of a turned box can stick out past the sphere's box, so the overlap of the two
    // is tighter.
    return {glm::max(cone.min, sphere.min), glm::min(cone.max, sphere.max)};
}

const Material& HaloMaterial() {
    static const Material material = [] {
        Material halo("halo");
        halo.blend = Blend::Additive;
        halo.order = 5;
        return halo;
    }();
    return material;
}

}  // namespace

void LocalLights::Choose(const Viewpoint& view, int limit) {
    chosen_.clear();
    for (const Light* light : Light::All()) {
        if (light->type != LightType::Point && light->type != LightType::Spot) continue;
        const float distance = Distance(light->transform().Position(), view.eye);
        // Full up to 60 m, half at 75 m, zero from 90 m.
        const float strength = Clamp01((kFarthestLight - distance) / kFadeMetres);
        if (strength * light->intensity * light->range <= 0.f) continue;
        const Bounds reach = ReachOf(*light);
        if (view.frustum.Touches(reach)) chosen_.push_back({Pack(*light, strength), reach, distance});
    }
    std::ranges::sort(chosen_, {}, &Chosen::distance);
    // Trimmed after sorting, so that the nearest stay. Reaching does not check its writes and
    // relies on the cap of kMax.
    chosen_.resize(std::min({int(chosen_.size()), limit, kMax}));
}

int LocalLights::Reaching(const Bounds& bounds, Set& set) const {
    int count = 0;
    for (const Chosen& light : chosen_)
        if (light.reach.Intersects(bounds)) set[count++] = light.packed;
    return count;
}

void AddHalos(DrawList& list, LayerMask layers) {
    // Far lamps are drawn larger than they are, as the eye sees them.
    constexpr float kGrowthPerMetre = 0.004f;
    const Viewpoint& view = list.View();
    for (const Light* light : Light::All()) {
        if (light->haloSize <= 0.f || !(layers & MaskOf(light->object().Layer()))) continue;
        const Vec3 lamp = light->transform().Position();
        if (!view.Shows(Bounds::Around(lamp, Vec3(light->haloSize)))) continue;
        const float distance = Distance(view.eye, lamp);
        const Vec3 toEye = Normalized(view.eye - lamp);
        const float facing = light->type == LightType::Spot ? Clamp01(Dot(light->transform().Forward(), toEye)) : 1.f;
        // A halo of size 2 is gone at 2 m, at half strength at 4 m and full at 6 m.
        const Color color = light->color.WithAlpha(facing * Clamp01(light->intensity) *
                                                   InverseLerp(1.f, 3.f, distance / light->haloSize));
        if (color.a <= 0.f) continue;

        // Brought forward so that the lamp's own housing does not cut it.
        const Vec3 at = lamp + toEye * (light->haloSize * 0.4f);
        const float radius = light->haloSize * 0.5f * (1.f + distance * kGrowthPerMetre);
        const Vec3 right = view.right * radius, up = view.up * radius;
        list.AddQuad(HaloMaterial(), {at - right - up, at - right + up, at + right + up, at + right - up}, color, color,
                     {-1, -1, 2, 2});
    }
}

}  // namespace engine::gl
