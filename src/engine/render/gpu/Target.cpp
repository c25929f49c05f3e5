/*
 * Builds textures that can be drawn into and keeps each behind a render texture's `uploaded` slot.
 * Of fills an empty slot on first use, and Fit swaps the whole render texture when size or format
 * no longer match; the slot owns what both return. Use, CopyDepth and Read leave this target
 * bound, while the constructor and CopyColorOnto keep the caller's draw framebuffer.
 */
#include "engine/render/gpu/Target.h"

#include <stdexcept>

namespace engine::gl {

Target::Target(Int2 size, GLenum format, int depthBits) : size_(size), format_(format) {
    const bool shadowMap = format == GL_DEPTH_COMPONENT16;
    BindTexture(kScratchUnit);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    if (shadowMap) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    // A render texture may first be needed in the middle of a pass, as a picture.
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // A shadow map takes the depth attachment itself, so it needs `depthBits` of 0: a renderbuffer
    // attached below would take its place.
    glFramebufferTexture2D(GL_FRAMEBUFFER, shadowMap ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture_, 0);
    if (depthBits > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, size.x,
                              size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // New storage has undefined contents, so a picture shown before anything is drawn into it
    // would be noise.
    if (complete && !shadowMap) glClearBufferfv(GL_COLOR, 0, &kClear.r);
    // Bound again before the throw, so that a failure does not leave the caller drawing into this
    // framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(current));
    if (!complete) throw std::runtime_error(fmt::format("cannot draw into a {}x{} texture", size.x, size.y));
}

Target& Target::Of(const RenderTexture& texture) {
    if (!*texture.uploaded) *texture.uploaded = std::make_shared<Target>(texture.Size(), GL_RGBA8, texture.DepthBits());
    return *static_cast<Target*>(texture.uploaded->get());
}

Target& Target::Fit(RenderTexturePtr& texture, Int2 size, int depthBits, GLenum format) {
    // Fits raises its size the same way, so a request for 0x5 matches the 1x5 target made earlier
    // instead of making another.
    size = glm::max(size, Int2(1));
    if (!texture || !Of(*texture).Fits(size, format)) {
        // The slot is filled here because Of would fill it with GL_RGBA8, whatever `format` asks
        // for.
        texture = std::make_shared<RenderTexture>(size, depthBits);
        *texture->uploaded = std::make_shared<Target>(size, format, depthBits);
    }
    return Of(*texture);
}

void Target::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void Target::BindTexture(int unit) const {
    // A sampler left on the unit would override the filters and wrapping set on the texture.
    glBindSampler(GLuint(unit), 0);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

void Target::CopyDepth(const Target& from, Int2 corner) const {
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // With corner (64, 0) and a size of 128x128, columns 64 to 191 land in 0 to 127. GL takes
    // depth only with GL_NEAREST and between equal depth formats.
    glBlitFramebuffer(corner.x, corner.y, corner.x + size_.x, corner.y + size_.y, 0, 0, size_.x, size_.y,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    Use();
}

void Target::CopyColorOnto() const {
    GLint output = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(output));
}

Image Target::Read() const {
    Use();
    Image image(size_.x, size_.y);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace engine::gl
