#pragma once

#include "engine/core/SceneObject.h"

namespace kits {
class CharacterActor;
class NormalMovement;
}  // namespace kits

/// Holds a new jump back until the character has stood for a moment after landing, and plays the emotes of the keys
/// 1 to 4.
class CharacterMovementsExtra : public engine::Component {
public:
    enum class JumpState { none = 0, OnGround = 1, Jumping = 2, Landing = 3 };

    engine::Ref<kits::NormalMovement> character_normal_movement;
    engine::Ref<kits::CharacterActor> characterActor;
    JumpState jumpState = JumpState::none;

    /// Nothing happens without an emote state.
    void PlayEmote(int emote_id);

private:
    void Start() override;
    void Update() override;
};
