#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace engine {
class DataNode;
}

namespace kits {

/// How a day passes and what it looks like. Gradients and curves run over the hour, 0..24.
struct SkyCycle {
    float dayMinutes = 24.f;  ///< of game time
    float startHour = 9.f;
    float nightEnds = 5.25f, nightBegins = 17.25f;  ///< both belong to the night
    float sunrise = 6.f, sunset = 18.f;
    float noonElevation = 60.f;  ///< degrees above the northern horizon
    float cloudCover = 0.4f;
    engine::Vec2 windPerHour;

    engine::Gradient zenith, horizon, sunGlow, sunDisc, ground;
    engine::Gradient ambientSky, ambientGround, lightColor;
    engine::Gradient cloudLight, cloudShade;
    engine::Curve lightIntensity, stars;

    /// Rises at +x and sets at -x.
    engine::Vec3 SunDirection(float hour) const;
};

void ReadData(const engine::DataNode& node, SkyCycle& cycle);

}  // namespace kits
