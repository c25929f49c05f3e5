#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

/// Triangles in memory, always readable. Front faces are clockwise: their normal is Cross(b - a, c - a).
/// Every vertex stream but the positions may be empty. Meshes are shared; copy one to dent it.
class Mesh {
public:
    struct SubMesh {
        std::uint32_t firstIndex = 0, indexCount = 0;
    };
    struct Influence {
        glm::u8vec4 bones{0};
        Vec4 weights{1, 0, 0, 0};
    };
    /// How far each vertex moves when its shape is dialled up to `weight`. Each list has one entry a vertex, or none.
    struct BlendFrame {
        float weight = 1.f;
        std::vector<Vec3> deltaVertices, deltaNormals, deltaTangents;
    };
    /// A named morph, such as a smile, kept as data beside the mesh; its frames go up in weight.
    struct BlendShape {
        std::string name;
        std::vector<BlendFrame> frames;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;  ///< multiply the material's colour
    std::vector<Vec4> extras;   ///< 0..1 each; the shader says what they mean (gloss, glow, masks, lamp channels)
    std::vector<Influence> influences;
    std::vector<Mat4> bindPoses;  ///< mesh space to each bone's space
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;  ///< one for each material; empty means one that covers everything
    std::vector<BlendShape> blendShapes;
    Bounds bounds;

    int TriangleCount() const { return int(indices.size() / 3); }
    /// The shape of that name, or nothing.
    const BlendShape* FindBlendShape(std::string_view name) const;
    /// Smooth over shared vertices.
    void RecalculateNormals();
    /// Call after changing any stream: refreshes the bounds and whatever was made from the mesh.
    void Changed();
    std::uint32_t Version() const { return version_; }

    /// The renderer's copy on the graphics card.
    mutable Transient<std::shared_ptr<void>> uploaded;

private:
    std::uint32_t version_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
