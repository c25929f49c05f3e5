#include "engine/render/Mesh.h"

namespace engine {

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), kZero);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Left at its length, twice the area, so that large faces count for more.
        const Vec3 normal = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        for (std::uint32_t corner : {a, b, c}) normals[corner] += normal;
    }
    for (Vec3& normal : normals) normal = SqrLength(normal) > 0.f ? glm::normalize(normal) : kUp;
    ++version_;
}

void Mesh::Changed() {
    bounds = {};
    for (Vec3 position : positions) bounds.Add(position);
    ++version_;
}

const Mesh::BlendShape* Mesh::FindBlendShape(std::string_view name) const {
    for (const BlendShape& shape : blendShapes)
        if (shape.name == name) return &shape;
    return nullptr;
}

}  // namespace engine
