#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Vantor {

enum class GroundType { Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert };

/// What a kind of ground does to a tyre.
struct GroundConfig {
    std::string Caption;
    Vantor::GroundType GroundType = Vantor::GroundType::Default;
    engine::Ref<engine::ParticleSystem> IdleParticles;  ///< under a rolling wheel
    engine::Ref<engine::ParticleSystem> SlipParticles;  ///< under a slipping one
    bool TemperatureDependent = false;                  ///< the particles grow with the tyre's heat
    bool SpeedDependent = false;                        ///< and with its speed
    float WheelStiffness = 0.f;                         ///< multiplies the tyre's grip
};

/// Shared, since a wheel may outlive the scene whose ground it last stood on.
using GroundConfigPtr = std::shared_ptr<const GroundConfig>;

}  // namespace Vantor
