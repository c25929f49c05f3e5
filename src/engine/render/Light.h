#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType {
    Directional,  ///< the sun or moon; the brightest one is used
    Point,        ///< of point and spot lights only the few nearest to the camera shine (see Quality)
    Spot,
    Pool,  ///< a lamp that never moves and lights what is below and around it; any number cost the same
};

enum class LightShadows { None, Hard, Soft };

/// Shines along its object's forward axis.
class Light final : public Component {
public:
    LightType type = LightType::Point;
    Color color = kWhite;
    float intensity = 1.f;                         ///< 1 is full daylight, which a point or spot light gives close by
    float range = 10.f;                            ///< metres; of a pool, its radius on the ground
    float innerSpotAngle = 0.f, spotAngle = 60.f;  ///< degrees, from edge to edge
    LightShadows shadows = LightShadows::None;     ///< of a directional light
    float haloSize = 0.f;                          ///< metres across: a glow around the lamp itself

    /// The enabled lights.
    static const std::vector<Light*>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// On a directional light: the glare around it in the sky.
class LensFlare final : public Component {
public:
    float intensity = 0.5f;
};

}  // namespace engine
