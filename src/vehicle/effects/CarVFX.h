#pragma once

#include "vehicle/effects/VehicleVFX.h"

namespace Vantor {

class CarController;

/// Adds what comes out of a car: exhaust, flames, and the smoke of a damaged engine.
class CarVFX final : public VehicleVFX {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> ExhaustParticles, BackFireParticles, BoostParticles;
    /// Each is optional, and on an object of its own.
    engine::Ref<engine::ParticleSystem> EngineHealth75Particles, EngineHealth50Particles, EngineHealth25Particles;

private:
    void OnCreate() override;
    void Update() override;

    void ShowEngineSmoke(float health);
    engine::Routine PuffWhileStarting(float delay);

    engine::Ref<CarController> car_;
};

}  // namespace Vantor
