/*
 * Collects triangles for the navigation bake. Quads, meshes and colliders are all broken down to
 * AddTriangle, which appends three vertices and one area together and so keeps the two arrays in
 * step. Winding does not matter, since the bake accepts both sides.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area) {
    vertices.insert(vertices.end(), {a, b, c});
    areas.push_back(std::uint8_t(area));
}

void NavGeometry::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, int area) {
    AddTriangle(a, b, c, area);
    // Both halves share the diagonal from a to c, so corners given out of order would fold the
    // quad over itself.
    AddTriangle(a, c, d, area);
}

void NavGeometry::AddMesh(const Mesh& mesh, const Mat4& toWorld, int area) {
    const auto corner = [&](std::size_t i) { return MultiplyPoint(toWorld, mesh.positions[mesh.indices[i]]); };
    // An incomplete triple at the end is left out.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        AddTriangle(corner(i), corner(i + 1), corner(i + 2), area);
}

void NavGeometry::AddColliders(const SceneObject& root, LayerMask layers, int area) {
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
        if (collider->IsTrigger() || !(layers & MaskOf(collider->object().Layer()))) continue;
        const Mat4& toWorld = collider->transform().LocalToWorld();
        if (const auto mesh = collider.As<MeshCollider>(); mesh && mesh->SharedMesh())
            AddMesh(*mesh->SharedMesh(), toWorld, area);
        const auto box = collider.As<BoxCollider>();
        if (!box) continue;
        const auto corner = [&](float x, float y, float z) {
            // Size is the full width, hence the half: a width of 4 puts corners 2 either side of
            // the centre.
            return MultiplyPoint(toWorld, box->Center() + box->Size() * Vec3(x, y, z) * 0.5f);
        };
        // Each pass adds one face of each opposite pair. The walls of an upright box go in too,
        // and the bake's slope test drops them.
        for (const float side : {-1.f, 1.f}) {
            AddQuad(corner(side, -1, -1), corner(side, 1, -1), corner(side, 1, 1), corner(side, -1, 1), area);
            AddQuad(corner(-1, side, -1), corner(1, side, -1), corner(1, side, 1), corner(-1, side, 1), area);
            AddQuad(corner(-1, -1, side), corner(1, -1, side), corner(1, 1, side), corner(-1, 1, side), area);
        }
    }
}

}  // namespace engine
