/*
 * Pushes moved vertices to the drawn mesh and its collider, and can put the undamaged shape back.
 * Callers edit the positions first and then call Upload; Restore ends in Upload too.
 */
#include "vehicle/damage/DamageMeshData.h"

#include "engine/physics/Collider.h"

namespace Vantor {

using engine::Ref, engine::Vec3;

DamageMeshData::DamageMeshData(Ref<engine::Transform> transform, engine::MeshPtr mesh,
                               Ref<engine::MeshCollider> collider)
    : Transform(transform), MeshCollider(collider), Mesh(std::move(mesh)), InitialVerts(Mesh->positions) {}

void DamageMeshData::Upload(bool calculateNormals) {
    if (calculateNormals && !Mesh->normals.empty()) BendNormals();
    Mesh->Changed();
    if (MeshCollider) MeshCollider->SetSharedMesh(Mesh);
}

void DamageMeshData::Restore() {
    Mesh->positions = InitialVerts;
    // While this is empty no normals have been bent, so there is nothing to put back.
    if (!authoredNormals_.empty()) Mesh->normals = authoredNormals_;
    Upload(false);
}

/// Adds only the change that the dents make, so that panels which were not hit keep their shading across seams.
void DamageMeshData::BendNormals() {
    if (authoredNormals_.empty()) {
        authoredNormals_ = Mesh->normals;
        // InitialVerts is lent to the mesh for one recalculation and then swapped back, which
        // leaves the dents intact.
        Mesh->positions.swap(InitialVerts);
        Mesh->RecalculateNormals();
        Mesh->positions.swap(InitialVerts);
        undamagedNormals_ = Mesh->normals;
    }
    Mesh->RecalculateNormals();
    for (std::size_t i = 0; i < Mesh->normals.size(); ++i) {
        Vec3& normal = Mesh->normals[i];
        // Where the surface has not changed the difference is zero, and the authored normal stays.
        normal = engine::Normalized(authoredNormals_[i] + (normal - undamagedNormals_[i]));
    }
}

}  // namespace Vantor
