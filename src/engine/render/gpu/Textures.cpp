/*
 * Uploads ordinary textures when they are bound, and again only when their version has changed.
 * Bind hands render textures to their Target; for others it finds or makes the UploadedTexture,
 * chooses a sampler and calls Upload if the pixels are new. Upload works on whatever is bound to
 * the active unit, so Bind must bind the object first. The two samplers are shared by the textures
 * and live apart from them.
 */
#include <algorithm>

#include "engine/render/gpu/Target.h"

namespace engine::gl {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;

struct UploadedTexture {
    TextureObject object;
    // Empty until the first upload, and so equal to no version.
    std::optional<std::uint32_t> version;
    /// Its levels were made once, at their final sizes; new pixels need a new object.
    bool fixedLevels = false;
};

GLint MinificationOf(Filter filter) {
    if (filter == Filter::Nearest) return GL_NEAREST;
    return filter == Filter::Linear ? GL_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
}

int LevelCount(int width, int height) {
    // A 256x64 picture gets 9 levels: 256 >> 8 is still 1, and 256 >> 9 is 0. The longer side
    // decides.
    int levels = 1;
    while ((std::max(width, height) >> levels) > 0) ++levels;
    return levels;
}

void Upload(const Texture& texture, GLenum kind, UploadedTexture& uploaded) {
    const Image& image = texture.Pixels();
    const Sampling sampling = texture.GetSampling();
    // This is state of the context; a row length left by another upload would skew these tightly
    // packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (sampling.filter == Filter::Mipmapped) {
        // Every level made at once. Given the first alone, a software driver makes room for it, and then for a second
        // texture with the whole chain, while the first and our own pixels are still held.
        const int layers = std::max(sampling.layers, 1), height = image.height / layers;
        // Layers are stacked along the image's height: 64x256 pixels in 4 layers are four 64x64
        // pictures with 7 levels. Counting from 256 would give 9, which GL refuses for that size.
        const int levels = LevelCount(image.width, height);
        if (kind == GL_TEXTURE_2D_ARRAY) {
            glTexStorage3D(kind, levels, GL_RGBA8, image.width, height, layers);
            glTexSubImage3D(kind, 0, 0, 0, 0, image.width, height, layers, GL_RGBA, GL_UNSIGNED_BYTE,
                            image.pixels.data());
        } else {
            glTexStorage2D(kind, levels, GL_RGBA8, image.width, height);
            glTexSubImage2D(kind, 0, 0, 0, image.width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        }
        uploaded.fixedLevels = true;
    } else if (kind == GL_TEXTURE_2D_ARRAY) {
        // `kind` is an array only when `layers` is above 0, so the division has no zero case.
        glTexImage3D(kind, 0, GL_RGBA8, image.width, image.height / sampling.layers, sampling.layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels.data());
    } else {
        glTexImage2D(kind, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    }
    // GL's default filter expects mipmaps, and a texture with one level would be incomplete under
    // it.
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, MinificationOf(sampling.filter));
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, sampling.filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(kind, wrap, sampling.wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (sampling.filter != Filter::Mipmapped) return;
    glGenerateMipmap(kind);
    if (device.anisotropy > 0.f) glTexParameterf(kind, kMaxAnisotropy, device.anisotropy);
}

using Sampler = Object<glGenSamplers, glDeleteSamplers>;

/// Made again for a new context, which knows nothing of the last one's.
GLuint NearestLevelSampler(Wrap wrap) {
    static std::optional<std::array<Sampler, 2>> samplers;
    if (!samplers || !glIsSampler((*samplers)[0])) {
        samplers.emplace();
        for (const Wrap each : {Wrap::Repeat, Wrap::Clamp}) {
            // Index 1 repeats and index 0 clamps, here and in the return below.
            const GLuint sampler = (*samplers)[each == Wrap::Repeat];
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glSamplerParameteri(sampler, axis, each == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    return (*samplers)[wrap == Wrap::Repeat];
}

}  // namespace

void Bind(const Texture& texture, int unit, bool blendLevels) {
    // Must come first: a render texture's slot holds a Target, which the cast below would misread
    // as an UploadedTexture.
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) return Target::Of(*target).BindTexture(unit);
    if (!*texture.uploaded) *texture.uploaded = std::make_shared<UploadedTexture>();
    auto* uploaded = static_cast<UploadedTexture*>(texture.uploaded->get());
    const GLenum kind = texture.GetSampling().layers > 0 ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
    const Sampling sampling = texture.GetSampling();
    // Taking one level instead of blending two saves a software driver half the texel reads.
    // Otherwise sampler 0 leaves the texture's own parameters in force.
    const bool nearestLevel = !blendLevels && device.software && sampling.filter == Filter::Mipmapped;
    glBindSampler(GLuint(unit), nearestLevel ? NearestLevelSampler(sampling.wrap) : 0);
    glActiveTexture(GL_TEXTURE0 + unit);
    if (uploaded->version == texture.Version()) {
        glBindTexture(kind, uploaded->object);
        return;
    }
    // Replacing the slot's content can free the old object, so the pointer is fetched again before
    // its next use.
    if (uploaded->fixedLevels) {
        *texture.uploaded = std::make_shared<UploadedTexture>();
        uploaded = static_cast<UploadedTexture*>(texture.uploaded->get());
    }
    glBindTexture(kind, uploaded->object);
    uploaded->version = texture.Version();
    Upload(texture, kind, *uploaded);
    // Comes after Upload, which still reads the pixels.
    texture.Uploaded();
}

}  // namespace engine::gl
