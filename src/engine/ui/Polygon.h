#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

/// Inside the UI layer: convex polygons. Masks and fills cut geometry rather than change the renderer's state, which
/// keeps the whole UI in a few batches.
namespace engine::ui {

using Polygon = std::vector<Shape::Corner>;

/// The side of a line that its normal points to.
struct HalfPlane {
    Vec2 point, normal;

    /// To the left of the way from one point to another.
    static HalfPlane LeftOf(Vec2 from, Vec2 to) { return {from, {from.y - to.y, to.x - from.x}}; }
    float Depth(Vec2 position) const { return Dot(position - point, normal); }
};

void Clip(Polygon& polygon, const HalfPlane& kept);

/// Anticlockwise, with the same number of points for every corner.
std::vector<Vec2> RoundedOutline(const Rect& area, float radius, int pointsPerCorner);

}  // namespace engine::ui
