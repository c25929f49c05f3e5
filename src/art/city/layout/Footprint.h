#pragma once

#include <array>

#include "art/city/layout/Land.h"

namespace art::city {

/// A rectangle on the plan, as seen from the street: x runs to the right from the middle of its front, y into it.
struct Footprint {
    engine::Vec2 front;
    engine::Vec2 inward{0, 1};
    float width = 0.f, depth = 0.f;

    static Footprint Around(engine::Vec2 middle, engine::Vec2 inward, engine::Vec2 size) {
        return {middle - inward * (size.y / 2.f), inward, size.x, size.y};
    }

    engine::Vec2 At(float x, float y) const { return front + RightOf(inward) * x + inward * y; }
    engine::Vec2 Middle() const { return At(0.f, depth / 2.f); }
    /// Clockwise from the front left.
    std::array<engine::Vec2, 4> Corners() const {
        return {At(-width / 2.f, 0.f), At(-width / 2.f, depth), At(width / 2.f, depth), At(width / 2.f, 0.f)};
    }
    Footprint Grown(float margin) const {
        return {At(0.f, -margin), inward, width + 2.f * margin, depth + 2.f * margin};
    }

    bool Holds(engine::Vec2 point) const { return Overlaps({point}); }
    bool Overlaps(const Footprint& other) const {
        const engine::Vec2 between = other.Middle() - Middle();
        for (const engine::Vec2 axis : {inward, RightOf(inward), other.inward, RightOf(other.inward)})
            if (std::abs(engine::Dot(between, axis)) >= Reach(axis) + other.Reach(axis)) return false;
        return true;
    }

private:
    float Reach(engine::Vec2 axis) const {
        return (std::abs(engine::Dot(RightOf(inward), axis)) * width + std::abs(engine::Dot(inward, axis)) * depth) /
               2.f;
    }
};

}  // namespace art::city
