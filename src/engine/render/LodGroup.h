#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Shows one set of renderers at a time, by the camera's distance from this object. Beyond the last level, none.
class LodGroup final : public Component {
public:
    /// Add the nearest level first.
    void AddLevel(float untilMetres, const std::vector<Ref<Renderer>>& renderers);

private:
    float reach_ = 0.f;
};

}  // namespace engine
