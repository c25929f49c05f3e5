#pragma once

#include "engine/render/gpu/Painter.h"
#include "engine/render/gpu/Target.h"

namespace engine::gl {

/// The sun's view of the ground ahead of a camera.
class ShadowMap {
public:
    /// Draws it, leaves it bound to its texture unit, and says in `uniforms` how to read it.
    void Draw(Painter& painter, const Viewpoint& camera, LayerMask layers, Vec3 toLight, ViewUniforms& uniforms);

private:
    DrawList casters_;
    RenderTexturePtr map_;
    Vec3 center_;
};

}  // namespace engine::gl
