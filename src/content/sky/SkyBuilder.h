#pragma once

#include <optional>

namespace kits {
class SkyDome;
}

namespace content {

/// Reads assets/sky.json, so that a bad one stops start-up.
void RegisterSky();

/// Adds the sun, the sky and the change of day and night to the scene being built. With an hour, time stands still
/// there.
kits::SkyDome& AddSky(std::optional<float> fixedHour = {});

}  // namespace content
