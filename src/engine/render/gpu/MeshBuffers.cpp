/*
 * Keeps a mesh's vertices and indices in GL buffers and draws runs of instances from them. Of
 * creates the buffers on first use, stores them in the mesh's own slot and uploads again when the
 * version differs. The constructor records the vertex layout once, while Draw points the instance
 * attributes at the caller's buffer each time.
 */
#include "engine/render/gpu/MeshBuffers.h"

namespace engine::gl {
namespace {

// Meshes may lack some arrays: a missing normal points along +Y, a missing colour is 255
// throughout, and uv and extras are zero.
struct Vertex {
    Vec3 position;
    glm::i16vec4 normal{0, 32767, 0, 0};
    Vec2 uv;
    Pixel color{255};
    Pixel extras;
};

// Three matrix rows and the tint make four attributes, 5 to 8. Instance must stay a whole number
// of Vec4.
constexpr GLuint kFirstInstanceAttribute = 5, kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

std::vector<Vertex> Interleave(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        vertex.position = mesh.positions[i];
        if (i < mesh.normals.size()) vertex.normal = {glm::clamp(mesh.normals[i], -1.f, 1.f) * 32767.f, 0};
        if (i < mesh.uvs.size()) vertex.uv = mesh.uvs[i];
        if (i < mesh.colors.size()) vertex.color = ToPixel(mesh.colors[i]);
        // Adding a half rounds instead of cutting off: 0.5 becomes 128, not 127.
        if (i < mesh.extras.size()) vertex.extras = glm::clamp(mesh.extras[i], 0.f, 1.f) * 255.f + 0.5f;
    }
    return vertices;
}

template <class T>
void Fill(GLenum kind, const std::vector<T>& items, GLenum usage) {
    glBufferData(kind, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}

}  // namespace

MeshBuffers::MeshBuffers() {
    glBindVertexArray(layout_);
    // The bound layout remembers this binding, so the layout must come first. Upload relies on it
    // to reach the right index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 4, GL_SHORT, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, extras)));
    for (GLuint attribute = 0; attribute < kFirstInstanceAttribute + kInstanceAttributes; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, attribute >= kFirstInstanceAttribute);
    }
}

MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
    if (!*mesh.uploaded) *mesh.uploaded = std::make_shared<MeshBuffers>();
    auto& buffers = *static_cast<MeshBuffers*>(mesh.uploaded->get());
    if (buffers.version_ != mesh.Version()) {
        buffers.Upload(mesh);
        mesh.Uploaded();
    }
    return buffers;
}

void MeshBuffers::Upload(const Mesh& mesh) {
    // Has to be read before version_ is set: empty means a first upload, and later ones count as
    // streaming.
    const GLenum usage = version_ ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    version_ = mesh.Version();
    // 65534 vertices still get 16-bit indices and 65535 do not, so a short index stays below
    // 0xffff.
    wideIndices_ = mesh.positions.size() >= 0xffff;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Fill(GL_ARRAY_BUFFER, Interleave(mesh), usage);
    if (wideIndices_) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, usage);
    } else {
        Fill(GL_ELEMENT_ARRAY_BUFFER, std::vector<std::uint16_t>(mesh.indices.begin(), mesh.indices.end()), usage);
    }
}

void MeshBuffers::Draw(Mesh::SubMesh range, GLuint instances, std::size_t first, std::size_t count) const {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // The draw call takes no base instance, so the pointers themselves start at the batch: first
    // 10 and i 2 give byte 10 * 64 + 32 = 672.
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        glVertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              Offset(first * sizeof(Instance) + i * sizeof(Vec4)));
    }
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(range.indexCount), wideIndices_ ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                            Offset(std::size_t(range.firstIndex) * (wideIndices_ ? 4 : 2)), GLsizei(count));
    CountDraw(int(range.indexCount / 3 * count));
}

}  // namespace engine::gl
