#pragma once

#include "engine/render/PostVolume.h"
#include "engine/render/gpu/Painter.h"
#include "engine/render/gpu/Target.h"

namespace engine::gl {

/// What happens to the 3D picture on its way to the screen. `volume` may be null throughout.
class PostChain {
public:
    PostChain();

    /// Exposure and tonemapping need no pass of their own: every shader applies them as it writes its pixel.
    static void SetUniforms(const PostVolume* volume, ViewUniforms& uniforms);

    /// Runs the passes between the picture and the last one, and returns the material that fills the screen.
    const Material& Process(Painter& painter, const RenderTexturePtr& picture, const PostVolume* volume,
                            bool antiAliasing, Int2 outputSize);
    /// Lets go of the pictures between passes, while the picture goes to the screen as it is. Cheap enough for every
    /// frame.
    void Release();

private:
    void Pass(Painter& painter, Material& material, const RenderTexturePtr& from, Vec2 step, RenderTexturePtr& to,
              Int2 size);
    static void SetGrade(Material& material, const PostVolume* volume);

    Material gather_{"bloom_gather"}, blur_{"bloom_blur"}, smooth_{"smooth_edges"}, finish_{"finish"};
    RenderTexturePtr shine_, halfBlurred_, blurred_, smoothed_;
};

}  // namespace engine::gl
