#pragma once

#include "engine/render/gpu/Painter.h"
#include "engine/render/gpu/Target.h"

namespace engine::gl {

/// The light of every pool lamp around the camera, seen from above. It is painted again only when the lamps change or
/// the camera has gone far.
class LampMap {
public:
    LampMap();

    /// False when no such lamp is on. Otherwise the map is left bound to its unit and `uniforms` says how to read it.
    bool Update(Painter& painter, Vec3 eye, ViewUniforms& uniforms);

private:
    void Paint(Painter& painter);

    Material pool_{"lamp_pool"};
    DrawList pools_;
    RenderTexturePtr map_;
    Vec2 center_;
    double paintedStamp_ = 0.;
};

}  // namespace engine::gl
