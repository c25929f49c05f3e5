/*
 * Paints the pool lamps into a top-down texture that follows the camera. Update compares a stamp
 * of the lamps and the distance from the last centre, calls Paint if either has changed enough,
 * then binds the map and fills in how world positions turn into texture coordinates.
 */
#include "engine/render/gpu/LampMap.h"

#include "engine/render/Light.h"

namespace engine::gl {
namespace {

constexpr int kPixels = 1024;
constexpr float kMetres = 1024.f, kStepMetres = 128.f;
// How lighting.glsl reads the map: alpha spans these heights, and full colour is this much light.
constexpr float kLowest = -16.f, kHeightSpan = 128.f, kBrightest = 2.f;

/// Changes when any pool lamp does; 0 without one.
double StampOfLamps() {
    double stamp = 0.;
    for (const Light* light : Light::All()) {
        if (light->type != LightType::Pool) continue;
        const Color color = light->color;
        // The unequal colour weights make a change from red to green alter the sum, which a plain
        // total would miss.
        stamp += double(light->Id() + light->transform().Version()) + light->range +
                 light->intensity * (color.r + 2 * color.g + 4 * color.b);
    }
    return stamp;
}

}  // namespace

LampMap::LampMap() {
    pool_.blend = Blend::Lighten;
    pool_.cull = Cull::None;
    pool_.depthTest = false;
}

bool LampMap::Update(Painter& painter, Vec3 eye, ViewUniforms& uniforms) {
    const double stamp = StampOfLamps();
    if (stamp == 0.) return false;
    const Vec2 here(eye.x, eye.z);
    // The stored stamp starts at 0 and a stamp of 0 has already returned, so the first pass to get
    // here paints and `map_` exists before it is bound.
    if (std::exchange(paintedStamp_, stamp) != stamp || Distance(here, center_) > kStepMetres) {
        // A pixel covers one metre, so a centre on whole metres keeps the pixels at the same
        // places in the world from one painting to the next.
        center_ = glm::round(here);
        Paint(painter);
    }
    Target::Of(*map_).BindTexture(kLampMapUnit);
    uniforms.lampScale = 1.f / kMetres;
    // The centre lands at 0.5: with a centre of 200 metres, 200 / 1024 + 0.5 - 200 / 1024.
    uniforms.lampOffset = 0.5f - center_ / kMetres;
    return true;
}

void LampMap::Paint(Painter& painter) {
    pools_.Reset({});
    for (const Light* light : Light::All()) {
        if (light->type != LightType::Pool) continue;
        const Vec3 lamp = light->transform().Position();
        // Positions run from -1 to 1 across the map, so a lamp 256 metres from the centre is at
        // 0.5.
        const Vec2 at = (Vec2(lamp.x, lamp.z) - center_) * (2.f / kMetres);
        const float radius = light->range * (2.f / kMetres);
        // The rim stays dark, since it is stretched over everything beyond the map.
        if (std::max(std::abs(at.x), std::abs(at.y)) + radius > 0.99f) continue;
        // The square root leaves more of the range to dim lamps: an intensity of 0.5 is stored as
        // 0.5, not 0.25. A lamp at height 0 gets an alpha of 0.125.
        const Color color =
            light->color.Shaded(std::sqrt(light->intensity / kBrightest)).WithAlpha((lamp.y - kLowest) / kHeightSpan);
        const auto corner = [&](float x, float y) { return Vec3(at + Vec2(x, y) * radius, 0.f); };
        pools_.AddQuad(pool_, {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, color, color,
                       {-1, -1, 2, 2});
    }
    Target::Fit(map_, Int2(kPixels)).Use();
    glClearBufferfv(GL_COLOR, 0, &kClear.r);
    // The corners are already in clip space, hence the identity. Neither target nor view is put
    // back here, so the caller has to choose its own after Update.
    painter.SetView({.viewProjection = Mat4(1.f)});
    painter.Prepare(pools_);
    painter.DrawBlended();
}

}  // namespace engine::gl
