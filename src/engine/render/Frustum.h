#pragma once

#include <array>

#include "engine/math/Shapes.h"

namespace engine {

/// The six planes around what a view-projection matrix shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[axis * 2] = rows[3] + rows[axis];
            planes_[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// May also say yes to a box just outside a corner.
    bool Touches(const Bounds& bounds) const {
        if (bounds.Empty()) return false;
        const Vec3 center = bounds.Center(), extents = bounds.Extents();
        return std::ranges::all_of(planes_, [&](Vec4 plane) {
            return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), extents) + plane.w >= 0.f;
        });
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace engine
