/*
 * Measures, tests and triangulates flat outlines, and generates two common ones. Triangulation
 * takes its winding from the sign of the area and multiplies its cross products by it, so one set
 * of tests serves both directions. It works on a shrinking list of indices, so the triangles refer
 * to the caller's points. The generators use sine for x and cosine for y, which makes them start
 * at the top and run clockwise.
 */
#include "art/geometry/Polygon.h"

#include <numeric>

namespace art {

using namespace engine;

namespace {

bool IsEar(std::span<const Vec2> outline, std::span<const int> left, std::array<int, 3> corner, float winding) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    if (Cross2(b - a, c - b) * winding <= 0.f) return false;
    // Corners are skipped by position, not index, so a repeated point does not block its own ear.
    // A point exactly on an edge does block it.
    return std::ranges::none_of(left, [&](int index) {
        const Vec2 p = outline[index];
        return p != a && p != b && p != c && Cross2(b - a, p - a) * winding >= 0.f &&
               Cross2(c - b, p - b) * winding >= 0.f && Cross2(a - c, p - c) * winding >= 0.f;
    });
}

}  // namespace

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0.f;
    for (size_t i = 2; i < outline.size(); ++i) twice += Cross2(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice * 0.5f;
}

bool Contains(std::span<const Vec2> outline, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The strict comparison puts a vertex level with the point on the same side for both its
        // edges, so it is not counted twice, and a level edge never reaches the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline) {
    const float winding = Sign(SignedArea(outline));
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // Each pass emits one triangle and drops one index, so n points give n - 2 triangles, ear or
    // no ear.
    while (left.size() >= 3) {
        const size_t count = left.size();
        const auto cornerAt = [&](size_t i) {
            return std::array{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
        };
        // The ear with the shortest cut avoids slivers. A degenerate outline has no ear, and loses its first corner.
        size_t best = 0;
        float shortest = kInfinity;
        for (size_t i = 0; i < count; ++i) {
            const auto corner = cornerAt(i);
            const float cut = SqrLength(outline[corner[0]] - outline[corner[2]]);
            if (cut < shortest && IsEar(outline, left, corner, winding)) {
                shortest = cut;
                best = i;
            }
        }
        triangles.push_back(cornerAt(best));
        left.erase(left.begin() + std::ptrdiff_t(best));
    }
    return triangles;
}

Outline Ellipse(Vec2 radii, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.f * kPi * float(i) / float(sides);
        outline.push_back(radii * Vec2(std::sin(angle), std::cos(angle)));
    }
    return outline;
}

Outline RoundedRectangle(Vec2 size, float radius, int cornerSteps) {
    constexpr Vec2 kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    radius = std::min(radius, 0.5f * std::min(size.x, size.y));
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            // Each corner turns a quarter circle on from the last, so kCorners must stay in
            // clockwise order. Three steps give 4 points a corner, 16 in all.
            const float angle = 0.5f * kPi * (float(corner) + float(step) / float(cornerSteps));
            outline.push_back(kCorners[corner] * (size * 0.5f - radius) +
                              radius * Vec2(std::sin(angle), std::cos(angle)));
        }
    }
    return outline;
}

}  // namespace art
