/*
 * Compares each frame with the last to sound jumps, landings and steps. A landing needs a fall
 * faster than 3 m/s that has ended on stable ground.
 */
#include "kits/character/CharacterFootsteps.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace kits {

using namespace engine;

namespace {

// m/s
constexpr float kQuietestPace = 0.6f, kLoudestPace = 6.f;
constexpr float kQuietestLanding = -3.f;

}  // namespace

void CharacterFootsteps::Start() {
    actor_ = object().Get<CharacterActor>();
}

void CharacterFootsteps::Update() {
    const float before = std::exchange(lastVerticalVelocity_, actor_->verticalVelocity);
    if (before <= 0.f && actor_->verticalVelocity > 0.f) source->PlayOneShot(jump);
    if (before < kQuietestLanding && actor_->IsStable()) source->PlayOneShot(landing);

    if (!actor_->Animator() || steps.empty()) return;
    // Counts half cycles: going from 1.4 to 1.6 cycles turns 2 into 3, and a foot comes down.
    const int step = FloorToInt(actor_->Animator()->NormalizedTime() * 2.f);
    const float pace = Length(actor_->planarVelocity);
    // The exchange comes first so that the count keeps up even in the air.
    if (std::exchange(step_, step) < step && actor_->IsStable() && pace > kQuietestPace)
        source->PlayOneShot(Random::Shared().Pick(steps), Clamp01(pace / kLoudestPace));
}

}  // namespace kits
