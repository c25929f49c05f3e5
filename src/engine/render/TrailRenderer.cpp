/*
 * Records where the object has been and draws the points as a band of quads. LateUpdate drops old
 * points and adds new ones; Submit reads them and works out width and fading afresh for each view.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float kFadingShare = 1.f / 3.f;

const Material& GroundMark() {
    static const Material material = [] {
        Material mark("trail");
        mark.blend = Blend::Alpha;
        mark.cull = Cull::None;
        mark.decal = true;
        mark.order = -10;
        return mark;
    }();
    return material;
}

}  // namespace

void TrailRenderer::LateUpdate() {
    const double now = Time::Now();
    // Points are stored in order of birth, so everything before the first one still young enough
    // has expired.
    points_.erase(points_.begin(),
                  std::ranges::find_if(points_, [&](const Point& point) { return now - point.born < time; }));
    const Vec3 here = transform().Position();
    if (emitting && (points_.empty() || Distance(points_.back().position, here) >= minVertexDistance))
        points_.push_back({here, now});
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Point& point : points_) bounds.Add(Bounds::Around(point.position, Vec3(width)));
    return bounds;
}

void TrailRenderer::Submit(DrawList& list) {
    if (list.View().shadowPass) return;
    const MaterialPtr own = GetMaterial();
    const std::size_t last = points_.size() - 1;
    const auto side = [&](std::size_t i) {
        // The direction runs from the previous point to the next, so two neighbouring quads share
        // the same edge at a bend and leave no gap.
        const Vec3 along = points_[std::min(i + 1, last)].position - points_[i == 0 ? 0 : i - 1].position;
        return Normalized(Cross(kUp, along)) * (width * 0.5f);
    };
    const auto color = [&](std::size_t i) {
        // With a `time` of 5, a point 4 seconds old has 0.2 left, which over a third gives 0.6 of
        // the tint's alpha.
        const float left = 1.f - float(Time::Now() - points_[i].born) / time;
        // The oldest point is fully clear, so the tail does not end in a hard edge.
        return tint.WithAlpha(i == 0 ? 0.f : tint.a * Clamp01(left / kFadingShare));
    };
    for (std::size_t i = 0; i < last; ++i) {
        const Vec3 from = points_[i].position, to = points_[i + 1].position, near = side(i), far = side(i + 1);
        list.AddQuad(own ? *own : GroundMark(), {from - near, to - far, to + far, from + near}, color(i), color(i + 1));
    }
}

}  // namespace engine
