#pragma once

#include "engine/core/SceneObject.h"

namespace kits {
class EngineSound;
}

namespace Vantor {
class CarController;
}

namespace KorvelStudios {

/// Feeds the EngineSound on or below its object from the car above it, and muffles the mix in first-person views.
class VehicleEngineSoundController final : public engine::Component {
public:
    bool releaseLoadDuringShifting = true;
    float maxSpeed = 300.f;          ///< km/h
    float pitchMultiple = 1.f;       ///< 0 takes the sound's own
    float revLimiterMultiple = 1.f;  ///< on the pitch, when the limiter is at its loudest

    void GetComponents();
    void Initialize();

private:
    void Start() override;
    void Update() override;
    void UpdateCamera();
    void UpdateEngineSound();

    engine::Ref<Vantor::CarController> car_;
    engine::Ref<kits::EngineSound> engineSound_;
};

}  // namespace KorvelStudios
