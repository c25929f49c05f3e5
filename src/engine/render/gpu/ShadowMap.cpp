#include "engine/render/gpu/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Quality.h"

namespace engine::gl {
namespace {

/// How far towards the light, in metres, something still casts into the map.
constexpr float kCasterReach = 120.f;
/// The map's radius, and how far ahead of the camera its middle is, as shares of the shadow distance.
constexpr float kRadius = 0.58f, kAhead = 0.4f;
/// A low sun sees the ground foreshortened, so the map need not be as tall as it is wide. This much, in metres, is
/// added for what stands on the ground.
constexpr float kStandingRoom = 22.f;
constexpr float kNormalOffsetTexels = 1.2f;

}  // namespace

void ShadowMap::Draw(Painter& painter, const Viewpoint& camera, LayerMask layers, Vec3 toLight,
                     ViewUniforms& uniforms) {
    const Quality::Settings& quality = Quality::Current();
    const float radius = quality.shadowDistance * kRadius;
    const Vec2 half(radius, std::min(radius, radius * std::abs(toLight.y) + kStandingRoom));
    const Vec2 texel = 2.f * half / float(quality.shadowMapSize);
    const Quat turn = LookRotation(-toLight, std::abs(toLight.y) < 0.999f ? kUp : kForward), undo = Inverse(turn);

    // Moving by whole texels from where the map was keeps the edges of shadows still, even while the sun turns.
    const Vec3 move = undo * (camera.eye + Flat(camera.forward) * (quality.shadowDistance * kAhead) - center_);
    center_ = IsFinite(move) ? center_ + turn * Vec3(glm::round(Vec2(move) / texel) * texel, move.z) : kZero;

    ViewUniforms fromLight = uniforms;
    fromLight.viewProjection =
        glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kCasterReach, radius * 1.5f) * Trs(undo * -center_, undo);
    Viewpoint view = camera;
    view.frustum = Frustum(fromLight.viewProjection);
    view.reach = quality.shadowDistance * 1.2f;
    view.shadowPass = true;
    casters_.Gather(view, layers);

    const Target& target = Target::Fit(map_, Int2(quality.shadowMapSize), 0, GL_DEPTH_COMPONENT16);
    target.Use();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    Keywords keywords;
    keywords.Set("SHADOW_PASS");
    const Graphics::Stats before = device.stats;
    painter.SetView(fromLight);
    painter.Prepare(casters_, keywords);
    painter.DrawOpaque();
    device.stats.shadowDrawCalls += device.stats.drawCalls - before.drawCalls;
    device.stats.shadowTriangles += device.stats.triangles - before.triangles;

    target.BindTexture(kShadowMapUnit);
    uniforms.worldToShadow = Trs(Vec3(0.5f), kIdentity, Vec3(0.5f)) * fromLight.viewProjection;
    uniforms.shadowOffset = texel.x * kNormalOffsetTexels;
    uniforms.shadowTexel = 1.f / float(quality.shadowMapSize);
}

}  // namespace engine::gl
