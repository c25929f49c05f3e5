#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "kits/character/CharacterActor.h"

namespace kits {

/// Sounds a character's steps in time with his legs, and his jumps and landings. It sits beside the actor, whose
/// animator must put a foot down at the start and in the middle of each cycle.
class CharacterFootsteps : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;
    std::vector<engine::AudioClipPtr> steps;
    engine::AudioClipPtr jump, landing;

private:
    void Start() override;
    void Update() override;

    engine::Ref<CharacterActor> actor_;
    int step_ = 0;
    float lastVerticalVelocity_ = 0.f;
};

}  // namespace kits
