#pragma once

#include <utility>

#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"

namespace engine::gl {

/// What is known about the context, and what is counted on it.
struct Device {
    bool alive = false;
    bool software = false;
    bool floatTargets = false;
    float anisotropy = 0.f;  ///< 0 where it is missing or too slow
    Graphics::Stats stats;
};

inline Device device;

/// Owns one GL object. Meshes and textures may outlive the context, which has then taken the object with it.
template <auto& Generate, auto& Delete>
class Object {
public:
    Object() { Generate(1, &name_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() {
        if (device.alive) Delete(1, &name_);
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Texture units that the engine keeps for itself; materials use those below.
inline constexpr int kLampMapUnit = 13, kShadowMapUnit = 14, kScratchUnit = 15;

inline void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace engine::gl
