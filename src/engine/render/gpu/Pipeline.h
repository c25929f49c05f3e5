#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/gpu/LampMap.h"
#include "engine/render/gpu/LocalLights.h"
#include "engine/render/gpu/PostChain.h"
#include "engine/render/gpu/ShadowMap.h"

namespace engine::gl {

/// Draws cameras: shadows, opaque things, the sky in what they leave, blended things, then post-processing.
class Pipeline {
public:
    /// Binds where the picture goes, and sets the viewport.
    using UseOutput = std::function<void()>;

    void Draw(const Camera& camera, const UseOutput& useOutput);
    /// Binds what the UI is laid on: the screen, or the picture of a frame that had nothing to do on its way there.
    void UseScreen(const UseOutput& useOutput) const;
    /// Copies such a frame onto the screen, once all that lies on it is drawn.
    void FinishScreen(const UseOutput& useOutput);
    /// The compiled shaders, of which those drawn with again after they go are compiled anew.
    Programs& GetPrograms() { return painter_.GetPrograms(); }

private:
    Keywords PrepareLight(const Camera& camera, const Viewpoint& view, const Light* sun, ViewUniforms& uniforms);
    void AddGizmos(const Camera& camera);
    void DrawSky(const Camera& camera, const Light* sun, Keywords keywords);

    Painter painter_;
    DrawList list_;
    ShadowMap shadowMap_;
    LampMap lampMap_;
    LocalLights localLights_;
    PostChain post_;
    Material sky_{"sky"};
    /// What is drawn ahead of post-processing. Two, so that neither changes its size twice a frame.
    RenderTexturePtr screenPicture_, targetPicture_;
    bool screenUnfinished_ = false;
};

}  // namespace engine::gl
