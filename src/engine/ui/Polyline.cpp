#include "engine/ui/Polyline.h"

namespace engine::ui {
namespace {

/// The sideways offset at a bend that keeps a line one unit from its middle; limited, so that a hairpin grows no spike.
Vec2 Mitre(Vec2 before, Vec2 at, Vec2 after) {
    const Vec2 in = Normalized(at - before), out = Normalized(after - at);
    const Vec2 along = Normalized(in + out);
    return Vec2(-along.y, along.x) / std::max({Dot(along, in), Dot(along, out), 0.5f});
}

}  // namespace

void Polyline::Build(Shape& shape, Vec2, float scale) const {
    const int count = int(points_.size());
    if (count < 2) return;
    const Vec2 origin = rect().SettledRect().Min();
    const auto point = [&](int i) {
        return (points_[closed_ ? (i + count) % count : Clamp(i, 0, count - 1)] - origin) * scale;
    };

    // Across the line: a fringe that fades in, the core, and a fringe that fades out.
    const float core = std::max(thickness_ * scale - 1.f, 0.f) / 2.f;
    const float offsets[] = {-core - 1.f, -core, core, core + 1.f};
    const auto corner = [&](int i, int lane) {
        const Vec2 position = point(i) + Mitre(point(i - 1), point(i), point(i + 1)) * offsets[lane];
        return Shape::Corner{position, {}, kWhite.WithAlpha(lane == 0 || lane == 3 ? 0.f : 1.f)};
    };
    for (int i = 0; i < (closed_ ? count : count - 1); ++i)
        for (int lane = 0; lane < 3; ++lane)
            shape.quads.push_back(
                {{corner(i, lane), corner(i + 1, lane), corner(i + 1, lane + 1), corner(i, lane + 1)}});
}

}  // namespace engine::ui
