#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gpu/Device.h"

namespace engine::gl {

/// A texture with a framebuffer to draw into it.
class Target {
public:
    /// `format` is a colour format, or a depth format for a shadow map. `depthBits` may be 0.
    Target(Int2 size, GLenum format, int depthBits);

    /// The one behind a render texture.
    static Target& Of(const RenderTexture& texture);
    /// Makes `texture` anew if it is missing or differs in size or format.
    static Target& Fit(RenderTexturePtr& texture, Int2 size, int depthBits = 0, GLenum format = GL_RGBA8);

    /// Binds the framebuffer and sets the viewport.
    void Use() const;
    void BindTexture(int unit) const;
    /// Copies the depths of a part of `from` as large as this one, from `corner` on, and leaves this one in use.
    void CopyDepth(const Target& from, Int2 corner) const;
    /// Copies the colours onto the framebuffer in use, which must be as large, and leaves that one in use.
    void CopyColorOnto() const;
    Image Read() const;
    bool Fits(Int2 size, GLenum format) const { return size_ == glm::max(size, Int2(1)) && format_ == format; }

private:
    Int2 size_;
    GLenum format_;
    TextureObject texture_;
    Renderbuffer depth_;
    Framebuffer framebuffer_;
};

}  // namespace engine::gl
