#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace engine {

/// The sky of a scene, and with it the ambient light, what glossy things reflect, and the haze. The last one enabled
/// holds; without one these defaults do.
class Environment final : public Component {
public:
    struct Settings {
        Color zenith = Color::Hex(0x3c7fd9);
        Color horizon = Color::Hex(0xc4dcf0);  ///< also the colour of the haze
        Color ground = Color::Hex(0x6b665e);   ///< what reflects from below the horizon
        Color sunGlow = Color::Hex(0x50462e);  ///< added to sky and haze towards the sun

        Color ambientSky = Color::Hex(0x9fb2d1);     ///< the light on a face that looks up
        Color ambientGround = Color::Hex(0x8f8577);  ///< and on one that looks down

        float hazeStart = 0.12f;  ///< as a share of the far clip

        Vec3 sunDirection{0.35f, 0.8f, -0.49f};  ///< towards the disc in the sky; unit length
        Color sunDisc = kWhite;
        Vec3 moonDirection = kDown;
        float stars = 0.f;        ///< 0..1
        float cloudCover = 0.4f;  ///< 0..1
        Color cloudLight = kWhite, cloudShade = Color::Hex(0xb9c6db);
        Vec2 cloudOffset;  ///< moves the clouds; they repeat every 1
    };
    Settings settings;

    static const Settings& Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
