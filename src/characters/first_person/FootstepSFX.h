#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Curve.h"
#include "engine/physics/Collider.h"

namespace KorvelStudios {

class FirstPersonController;

/// The first-person walker's steps, take-offs and landings, by the ground he is on.
class FootstepSFX : public engine::Component {
public:
    struct FootSfx {
        engine::PhysicsMaterialPtr physicMaterial;
        std::vector<engine::AudioClipPtr> footsteps, jump, landing;
    };

    std::vector<FootSfx> footSfxs;  ///< the first serves for any ground that has none
    engine::Ref<engine::AudioSource> footstepAudioSource;
    engine::Ref<FirstPersonController> firstPersonController;
    float volumeIntensity = 0.2f;
    engine::Curve pitchCurve, volumeCurve;                 ///< over the share of the sprint speed
    float minStepInterval = 0.3f, maxStepInterval = 0.6f;  ///< seconds, at full and at no speed

private:
    void Update() override;

    const FootSfx& SoundsOfGround() const;
    void Walk(const FootSfx& sounds);

    float stepTimer_ = 0.f;
};

}  // namespace KorvelStudios
