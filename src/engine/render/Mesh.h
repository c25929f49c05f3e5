#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

/// Triangles in memory, readable unless `drawnOnly`. Front faces are clockwise: their normal is Cross(b - a, c - a).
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
    /// Along the first UV set's u, with the handedness of v in w; for materials that bend light by a texture.
    std::vector<Vec4> tangents;
    std::vector<Color> colors;  ///< multiply the material's colour
    std::vector<Vec4> extras;   ///< 0..1 each; the shader says what they mean (gloss, glow, masks, lamp channels)
    std::vector<Influence> influences;
    std::vector<Mat4> bindPoses;  ///< mesh space to each bone's space
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;  ///< one for each material; empty means one that covers everything
    std::vector<BlendShape> blendShapes;
    Bounds bounds;
    /// Set where nothing reads the mesh back, as with the town's: its streams then go once the graphics card has its
    /// copy, which with a software renderer lives in our memory too. The bounds and the sub-meshes stay. Such a mesh
    /// cannot be changed once it has been drawn.
    bool drawnOnly = false;

    /// Also for a mesh whose streams went to the graphics card.
    int TriangleCount() const;
    /// Nothing to draw. A mesh that was only drawn is empty only if it had no triangles then.
    bool Empty() const { return !dropped_ && indices.empty(); }
    /// The shape of that name, or nothing.
    const BlendShape* FindBlendShape(std::string_view name) const;
    /// Smooth over shared vertices.
    void RecalculateNormals();
    /// From the positions, normals and first UV set. A vertex that no triangle gives a direction gets any one at right
    /// angles to its normal.
    void RecalculateTangents();
    /// Call after changing any stream: refreshes the bounds and whatever was made from the mesh.
    void Changed();
    std::uint32_t Version() const { return version_; }
    /// The renderer calls this after each upload.
    void Uploaded() const;

    /// The renderer's copy on the graphics card.
    mutable Transient<std::shared_ptr<void>> uploaded;

private:
    void CheckKept() const;

    std::uint32_t version_ = 0;
    bool dropped_ = false;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
