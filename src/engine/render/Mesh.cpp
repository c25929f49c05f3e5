/*
 * Rebuilds what follows from a mesh's positions and indices (normals, tangents, bounds) and frees
 * the streams of a draw-only mesh after its upload. Normals have to be rebuilt before tangents,
 * which are squared against them, and Changed comes last, since it refreshes the bounds and raises
 * the version. Once Uploaded has dropped the streams, the rebuilding methods throw, and the
 * bounds, bind poses and sub-meshes are what is left.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>
#include <utility>

namespace engine {

void Mesh::CheckKept() const {
    if (dropped_) throw std::logic_error("a mesh whose streams went to the graphics card cannot be changed");
}

void Mesh::RecalculateTangents() {
    CheckKept();
    std::vector<Vec3> along(positions.size(), kZero), across(positions.size(), kZero);
    if (uvs.size() == positions.size()) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            const Vec3 e1 = positions[b] - positions[a], e2 = positions[c] - positions[a];
            const Vec2 d1 = uvs[b] - uvs[a], d2 = uvs[c] - uvs[a];
            // Twice the signed area in UV space. For corners (0,0), (0,1), (1,1) with UVs equal to
            // x and y, det is -1, s comes out as +x and t as +y.
            const float det = d1.x * d2.y - d2.x * d1.y;
            // Corners that share a UV give no direction; such a triangle adds nothing.
            if (std::abs(det) < 1e-12f) continue;
            const float r = 1.f / det;
            const Vec3 s = (e1 * d2.y - e2 * d1.y) * r, t = (e2 * d1.x - e1 * d2.x) * r;
            for (const std::uint32_t corner : {a, b, c}) {
                along[corner] += s;
                across[corner] += t;
            }
        }
    }
    tangents.resize(positions.size());
    for (std::size_t v = 0; v < positions.size(); ++v) {
        const Vec3 n = v < normals.size() ? normals[v] : kUp;
        Vec3 tangent = along[v] - n * Dot(n, along[v]);
        if (Length(tangent) < 1e-6f) {
            // Any direction at right angles to the normal.
            tangent = Cross(n, std::abs(n.x) < 0.9f ? kRight : kUp);
            // A zero normal makes the cross product vanish too, and that cannot be normalized.
            if (Length(tangent) < 1e-6f) tangent = kRight;
        }
        tangent = Normalized(tangent);
        const float handedness = Dot(Cross(n, tangent), across[v]) < 0.f ? -1.f : 1.f;
        tangents[v] = Vec4(tangent, handedness);
    }
}

void Mesh::RecalculateNormals() {
    CheckKept();
    normals.assign(positions.size(), kZero);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Left at its length, twice the area, so that large faces count for more.
        const Vec3 normal = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (std::uint32_t corner : {a, b, c}) normals[corner] += normal;
    }
    // A vertex that no triangle uses, or whose faces cancel out, has no length to divide by.
    for (Vec3& normal : normals) normal = SqrLength(normal) > 0.f ? glm::normalize(normal) : kUp;
    ++version_;
}

void Mesh::Changed() {
    CheckKept();
    // Started afresh, so that the box can shrink as well as grow.
    bounds = {};
    for (Vec3 position : positions) bounds.Add(position);
    ++version_;
}

void Mesh::Uploaded() const {
    if (!drawnOnly || dropped_) return;
    // Meshes are made to be changed, so none is const where it was made.
    Mesh& self = const_cast<Mesh&>(*this);
    // Has to come before the indices go, because TriangleCount reads the sub-meshes afterwards: 36
    // indices leave {0, 36}, still 12 triangles.
    if (self.subMeshes.empty()) self.subMeshes.push_back({0, std::uint32_t(indices.size())});
    // Assigning a new vector gives the memory back, where clear() would keep the capacity.
    const auto drop = [](auto& stream) { std::exchange(stream, {}); };
    drop(self.positions), drop(self.normals), drop(self.uvs), drop(self.tangents), drop(self.colors);
    drop(self.extras), drop(self.influences), drop(self.indices), drop(self.blendShapes);
    self.dropped_ = true;
}

int Mesh::TriangleCount() const {
    if (!dropped_) return int(indices.size() / 3);
    std::uint32_t corners = 0;
    for (const SubMesh& part : subMeshes) corners += part.indexCount;
    return int(corners / 3);
}

// The first match wins. The pointer looks into blendShapes, so it lasts only until that list
// changes or is dropped.
const Mesh::BlendShape* Mesh::FindBlendShape(std::string_view name) const {
    for (const BlendShape& shape : blendShapes)
        if (shape.name == name) return &shape;
    return nullptr;
}

}  // namespace engine
