#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box. A default one is empty and takes the extent of whatever is added to it.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return Empty() ? kZero : (min + max) * 0.5f; }
    Vec3 Size() const { return Empty() ? kZero : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return !Empty() && ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// The box around this one after it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A rectangle by its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
