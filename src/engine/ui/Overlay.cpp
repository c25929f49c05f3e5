/*
 * Draws the UI's triangles over the scene with a single renderer that is built on demand. The
 * callback that Install registers creates it on the first call and then lets it draw. Each draw
 * asks the painter for fresh lists, uploads them only if they changed, and issues one indexed call
 * per batch in the painter's order, since later batches blend over earlier ones. The vertex array,
 * buffers and atlas texture are made once and reused from then on.
 */
#include "engine/ui/Overlay.h"

#include <array>

#include "engine/core/Frame.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Painter.h"

namespace engine::ui::Overlay {
namespace {

class Renderer {
public:
    Renderer() {
        for (const Shape::Source source : {Shape::Source::Plain, Shape::Source::Texture}) {
            const GLuint id = gl::LinkProgram("ui/widget.vert", "ui/widget.frag",
                                              {source == Shape::Source::Plain ? "PLAIN" : "TEXTURE"});
            programs_[std::size_t(source)] = {id, glGetUniformLocation(id, "uScreenSize")};
        }
        // The glyphs are drawn by the pictures' program: the atlas reads as white with its coverage for alpha. A
        // software renderer keeps over half a megabyte for each program.
        programs_[std::size_t(Shape::Source::Atlas)] = programs_[std::size_t(Shape::Source::Texture)];
        CreateBuffers();
        CreateAtlas();
    }

    void Draw(Int2 size) {
        // Has to be bound before Upload, which fills the index buffer through the binding this
        // vertex array remembers and does not bind it itself.
        glBindVertexArray(vertexArray_);
        if (painter_.Paint()) Upload();
        glEnable(GL_BLEND);
        // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
        // 0.5 = 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const Painter::Batch& batch : painter_.batches) {
            const Program& program = programs_[std::size_t(batch.source)];
            glUseProgram(program.id);
            // Uniforms belong to the program in use, so this follows the switch.
            glUniform2f(program.screenSize, float(size.x), float(size.y));
            if (batch.source == Shape::Source::Texture) gl::Bind(*batch.texture, 0);
            if (batch.source == Shape::Source::Atlas) BindAtlas();
            glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                           Offset(batch.firstIndex * sizeof(std::uint32_t)));
            gl::CountDraw(batch.indexCount / 3);
        }
        glBindVertexArray(0);
    }

private:
    struct Program {
        GLuint id;
        GLint screenSize;
    };

    static const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

    void CreateBuffers() {
        using Vertex = Painter::Vertex;
        glGenVertexArrays(1, &vertexArray_);
        glBindVertexArray(vertexArray_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        // The vertex array keeps this binding, while the GL_ARRAY_BUFFER one is taken up by each
        // glVertexAttribPointer call below.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
        for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
    }

    void CreateAtlas() {
        glGenTextures(1, &atlas_);
        BindAtlas();
        // Rows lie kSide bytes apart in Pixels(), which an alignment of 4 matches as long as kSide
        // is a multiple of four.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Only the rows in use are sent: with a software renderer the rest then never takes up memory.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Atlas::kSide, Atlas::kSide, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Atlas::kSide, Atlas::Rows(), GL_RED, GL_UNSIGNED_BYTE, Atlas::Pixels());
        // Level 0 is the only one there is, and the default minifying filter wants mipmaps,
        // without which the texture would be incomplete.
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }

    void BindAtlas() const {
        // The scene's textures may have left a sampler of their own on the unit, one that asks for levels the atlas
        // does not have.
        glBindSampler(0, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas_);
    }

    void Upload() const {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(painter_.vertices).size_bytes()), painter_.vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(painter_.indices).size_bytes()),
                     painter_.indices.data(), GL_STREAM_DRAW);
        // The range excludes y: {10, 14} sends four rows, starting 10 * kSide bytes into the
        // pixels. An empty range sends nothing.
        if (const Int2 rows = Atlas::TakeChangedRows(); rows.x < rows.y) {
            BindAtlas();
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, Atlas::kSide, rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                            Atlas::Pixels() + std::size_t(rows.x) * Atlas::kSide);
        }
    }

    Painter painter_;
    // Indexed by Shape::Source, whose values must stay below 3.
    std::array<Program, 3> programs_{};
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, atlas_ = 0;
};

// Empty until the first draw, because the constructor makes GL calls and so needs a context.
std::optional<Renderer> renderer;

}  // namespace

void Install() {
    Graphics::SetOverlay([](Int2 size) {
        if (!renderer) renderer.emplace();
        renderer->Draw(size);
    });
    // Ahead of the window, so that the textures it holds go while there is still a context.
    Frame::AddSystem(
        Phase::Shutdown, [] { renderer.reset(); }, -100);
}

}  // namespace engine::ui::Overlay
