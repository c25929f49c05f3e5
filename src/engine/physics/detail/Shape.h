#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/Bullet.h"

namespace engine {
class Collider;
}

namespace engine::detail {

/// A collider's geometry at its real size, with the data that Bullet only points at.
struct Shape {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::shared_ptr<const void> heights;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> geometry;
    btVector3 offset = kNothing;  ///< of the geometry's origin from the object's
};

/// Null for a collider that has nothing to collide with, such as an empty mesh.
std::unique_ptr<Shape> MakeShape(const Collider& collider, Vec3 scale, bool mustBeConvex);

}  // namespace engine::detail
