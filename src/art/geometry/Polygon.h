#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace art {

/// A closed outline in a plane; the last point joins the first.
using Outline = std::vector<engine::Vec2>;

/// Positive when `b` lies anticlockwise of `a`.
inline float Cross2(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Positive for an anticlockwise outline.
float SignedArea(std::span<const engine::Vec2> outline);
bool Contains(std::span<const engine::Vec2> outline, engine::Vec2 point);
/// Cuts a simple outline, convex or not, into triangles that wind as it does.
std::vector<std::array<int, 3>> Triangulate(std::span<const engine::Vec2> outline);

/// Clockwise, from the top.
Outline Ellipse(engine::Vec2 radii, int sides);
/// Clockwise, centred on the origin.
Outline RoundedRectangle(engine::Vec2 size, float radius, int cornerSteps = 3);

}  // namespace art
