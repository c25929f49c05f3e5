#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace engine {

/// How cameras with post-processing finish the picture. The last one enabled holds. The defaults are the game's look.
class PostVolume final : public Component {
public:
    /// A value that counts only while it is switched on.
    struct Override {
        bool enabled = true;
        float value = 0.f;
    };
    struct Tonemapping {
        bool active = true;
    };
    struct ColorAdjustments {
        bool active = true;
        Override postExposure{true, 0.15f};  ///< stops
        Override contrast{false, 6.f};       ///< per cent more
        Override saturation{false, 10.f};    ///< per cent more
    };
    struct LiftGammaGain {
        bool active = true;
        Vec3 lift{0.f, 0.002f, 0.012f};
        Vec3 gamma{1.f};
        Vec3 gain{1.02f, 1.f, 0.98f};
    };
    struct Bloom {
        bool active = true;
        float threshold = 1.1f;  ///< light above this spreads; 1 is white
        float intensity = 1.f;
    };

    Tonemapping tonemapping;
    ColorAdjustments colorAdjustments;
    LiftGammaGain liftGammaGain;
    Bloom bloom;

    /// Null without one.
    static const PostVolume* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
