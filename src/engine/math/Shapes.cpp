/*
 * Boxes a transformed box by moving its centre and summing the absolute reach of each axis, which
 * spares visiting eight corners.
 */
#include "engine/math/Shapes.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (Empty()) return *this;
    const Vec3 center = MultiplyPoint(matrix, Center());
    const Vec3 extents = Extents();
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * extents[axis];
    return {center - reach, center + reach};
}

}  // namespace engine
