/*
 * Cuts convex polygons along a line and builds the outlines of rounded rectangles.
 */
#include "engine/ui/Polygon.h"

namespace engine::ui {

void Clip(Polygon& polygon, const HalfPlane& kept) {
    if (std::ranges::all_of(polygon, [&](const Shape::Corner& c) { return kept.Depth(c.position) >= 0.f; })) return;
    // Kept between calls and swapped with the polygon, so that both go on reusing their memory.
    static Polygon cut;
    cut.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Shape::Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float depthA = kept.Depth(a.position), depthB = kept.Depth(b.position);
        if (depthA >= 0.f) cut.push_back(a);
        if ((depthA < 0.f) == (depthB < 0.f)) continue;
        // The share of the way from a to b where the edge meets the line: depths of 3 and -1 give
        // 3 / 4 = 0.75.
        const float t = depthA / (depthA - depthB);
        cut.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
    }
    polygon.swap(cut);
}

std::vector<Vec2> RoundedOutline(const Rect& area, float radius, int pointsPerCorner) {
    radius = std::min({radius, area.width / 2.f, area.height / 2.f});
    const Vec2 low = area.Min() + radius, high = area.Max() - radius;
    const Vec2 centres[] = {high, {low.x, high.y}, low, {high.x, low.y}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < pointsPerCorner; ++i) {
            // Each corner sweeps a quarter turn including both ends. The max avoids dividing by
            // zero when a corner has a single point.
            const float angle = (float(corner) + float(i) / float(std::max(pointsPerCorner - 1, 1))) * kPi / 2.f;
            outline.push_back(centres[corner] + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

}  // namespace engine::ui
