#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/Bullet.h"

namespace engine {
class Collider;
}

namespace engine::detail {

/// A collider's geometry at its real size, with the data that Bullet only points at: its own copy of a mesh's
/// points where they had to be scaled, or else the mesh or the heights themselves, held here.
struct Shape {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    std::shared_ptr<const void> source;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btCollisionShape> geometry;
    btVector3 offset = kNothing;  ///< of the geometry's origin from the object's
};

/// Null for a collider that has nothing to collide with, such as an empty mesh.
std::unique_ptr<Shape> MakeShape(const Collider& collider, Vec3 scale, bool mustBeConvex);

}  // namespace engine::detail
