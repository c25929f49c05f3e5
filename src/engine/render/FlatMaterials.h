#pragma once

#include "engine/render/Material.h"

namespace engine {

/// What sets one unlit, blended, two-sided material apart from another.
struct FlatLook {
    std::shared_ptr<Texture> texture;
    Blend blend = Blend::Alpha;
    int order = 0;
    bool daylight = false;  ///< darkens with the night
    bool depthTest = true;
};

/// Keeps `material` in step with the look. Equal looks get the same material, and so share their draw calls.
const Material& ShareFlatMaterial(MaterialPtr& material, const FlatLook& look);

}  // namespace engine
