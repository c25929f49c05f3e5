#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {
class MeshCollider;
}

namespace Vantor {

/// A mesh that can be dented, and the collider that follows it, if any.
class DamageMeshData {
public:
    DamageMeshData(engine::Ref<engine::Transform> transform, engine::MeshPtr mesh,
                   engine::Ref<engine::MeshCollider> collider);

    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::MeshCollider> MeshCollider;
    engine::MeshPtr Mesh;  ///< its positions are the working vertices
    std::vector<engine::Vec3> InitialVerts;
    bool Damaged = false;  ///< vertices have moved since the last Upload

    /// Lets the picture and the collider follow the vertices.
    void Upload(bool calculateNormals);
    void Restore();

private:
    void BendNormals();

    /// As the modeller set them, and as the undamaged triangles would give them. Kept from the first dent on.
    std::vector<engine::Vec3> authoredNormals_, undamagedNormals_;
};

}  // namespace Vantor
