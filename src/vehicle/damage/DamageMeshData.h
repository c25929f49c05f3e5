#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshCollider;
}

namespace Vantor {

/// A mesh that can be dented, and the collider that follows it, if any.
struct DamageMeshData {
    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::MeshCollider> MeshCollider;
    engine::MeshPtr Mesh;  ///< its positions are the working vertices
    std::vector<engine::Vec3> InitialVerts, InitialNormals;
    bool Damaged = false;  ///< vertices have moved since the last Upload

    /// Lets the picture and the collider follow the vertices.
    void Upload(bool calculateNormals);
    void Restore();
};

}  // namespace Vantor
