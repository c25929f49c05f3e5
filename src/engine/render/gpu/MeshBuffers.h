#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gpu/Device.h"

namespace engine::gl {

/// What mesh.vert reads for each instance.
struct Instance {
    std::array<Vec4, 3> rows;
    Color tint;
};

/// A mesh on the graphics card.
class MeshBuffers {
public:
    MeshBuffers();

    /// Uploaded anew if the mesh changed.
    static MeshBuffers& Of(const Mesh& mesh);

    /// `instances` is a buffer of Instance.
    void Draw(Mesh::SubMesh range, GLuint instances, std::size_t first, std::size_t count) const;

private:
    void Upload(const Mesh& mesh);

    VertexArray layout_;
    Buffer vertices_, indices_;
    std::optional<std::uint32_t> version_;
    bool wideIndices_ = false;
};

}  // namespace engine::gl
