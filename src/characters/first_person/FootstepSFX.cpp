/*
 * Picks clips by the walker's ground material and plays them through one AudioSource. Each frame
 * runs the stride timer first, then looks for a touchdown or a take-off. Pitch and volume belong
 * to the shared source, so each branch sets them before it plays.
 */
#include "characters/first_person/FootstepSFX.h"

#include "characters/first_person/FirstPersonController.h"
#include "engine/math/Random.h"

namespace KorvelStudios {

using namespace engine;

void FootstepSFX::Update() {
    if (footSfxs.empty() || !footstepAudioSource) return;
    const FirstPersonController& walker = *firstPersonController;
    const FootSfx& sounds = SoundsOfGround();
    Walk(sounds);
    if (!walker.Grounded()) return;

    AudioSource& source = *footstepAudioSource;
    // Grounded and falling hold together for one frame only, since the walker's next ground step
    // clears falling; the landing thus sounds once.
    if (walker.falling() && !sounds.landing.empty()) {
        source.pitch = source.volume = 1.f;
        source.PlayOneShot(Random::Shared().Pick(sounds.landing));
    } else if (walker.Jumping() && !walker.falling() && !sounds.jump.empty()) {
        source.pitch = source.volume = 1.f;
        source.clip = Random::Shared().Pick(sounds.jump);
        source.Play();
    }
}

const FootstepSFX::FootSfx& FootstepSFX::SoundsOfGround() const {
    const auto found = std::ranges::find(footSfxs, firstPersonController->groundMaterial(), &FootSfx::physicMaterial);
    // front() relies on Update having returned early for an empty list.
    return found == footSfxs.end() ? footSfxs.front() : *found;
}

void FootstepSFX::Walk(const FootSfx& sounds) {
    const FirstPersonController& walker = *firstPersonController;
    if (!walker.Grounded() || walker.moveSpeed() <= 0.f) {
        stepTimer_ = 0.f;
        return;
    }
    const float pace = walker.moveSpeedValue();
    footstepAudioSource->pitch = pitchCurve.Evaluate(pace);
    footstepAudioSource->volume = volumeCurve.Evaluate(pace) * volumeIntensity;
    stepTimer_ += Time::Delta();
    // At speed 4 of a sprint speed of 6 the pace is 0.67, so the default wait is 0.6 - 0.3 * 0.67
    // = 0.4 s.
    if (stepTimer_ < Lerp(maxStepInterval, minStepInterval, pace)) return;
    stepTimer_ = 0.f;
    if (!sounds.footsteps.empty()) footstepAudioSource->PlayOneShot(Random::Shared().Pick(sounds.footsteps));
}

}  // namespace KorvelStudios
