#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/detail/Bullet.h"

namespace engine {
class Collider;
}

namespace engine::detail {

/// A collider's geometry at its real size. A static box or capsule shares its geometry with every other of the same
/// size on the same layer: the town has thousands, of a few hundred sizes.
struct Shape {
    /// The data that Bullet only points at: its own copy of a mesh's points where they had to be scaled, or else the
    /// mesh or the heights themselves.
    struct Held {
        std::vector<Vec3> vertices;
        std::vector<std::uint32_t> indices;
        std::shared_ptr<const void> source;
        std::unique_ptr<btTriangleIndexVertexArray> triangles;
    };

    std::unique_ptr<Held> held;  ///< only for meshes and terrain; outlives the geometry that points into it
    std::shared_ptr<btCollisionShape> geometry;
    btVector3 offset = kNothing;  ///< of the geometry's origin from the object's
};

/// Nothing for a collider that has nothing to collide with, such as an empty mesh. The geometry's user index is the
/// layer, which the narrow phase reads; a shared geometry is only shared on one layer.
std::optional<Shape> MakeShape(const Collider& collider, Vec3 scale, bool mustBeConvex, int layer, bool shared);

}  // namespace engine::detail
