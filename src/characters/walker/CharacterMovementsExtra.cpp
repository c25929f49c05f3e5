/*
 * Gates jumping with a small state machine and maps keys to emotes. A grounded jump clears
 * canJump, stable ground turns Jumping into Landing, and Update gives canJump back after the wait.
 */
#include "characters/walker/CharacterMovementsExtra.h"

#include "characters/walker/CharacterEmoteState.h"
#include "engine/input/Input.h"
#include "kits/character/NormalMovement.h"

using namespace engine;

namespace {

constexpr float kStandBeforeJumping = 0.2f;  // seconds
constexpr Key kEmoteKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};

}  // namespace

void CharacterMovementsExtra::Start() {
    character_normal_movement = object().Get<kits::NormalMovement>();
    characterActor = object().Get<kits::CharacterActor>();
    if (character_normal_movement)
        character_normal_movement->OnGroundedJumpPerformed.Connect(this, [this] {
            character_normal_movement->canJump = false;
            jumpState = JumpState::Jumping;
        });
    if (characterActor)
        characterActor->OnStableStateEnter.Connect(this, [this] {
            // Reaching stable ground without a jump, as after walking off a ledge, changes nothing
            // here.
            if (characterActor->IsGrounded() && jumpState == JumpState::Jumping) jumpState = JumpState::Landing;
        });
    jumpState = JumpState::OnGround;
}

void CharacterMovementsExtra::Update() {
    // After 0.15 s on the ground the jump is still locked; after 0.21 s it is released.
    if (jumpState == JumpState::Landing && characterActor && characterActor->GroundedTime() > kStandBeforeJumping) {
        if (character_normal_movement) character_normal_movement->canJump = true;
        jumpState = JumpState::OnGround;
    }
    // The array index is the emote id: Digit1 plays 0 and Digit4 plays 3.
    for (int emote = 0; emote < int(std::size(kEmoteKeys)); ++emote)
        if (Input::KeyPressed(kEmoteKeys[emote])) PlayEmote(emote);
}

void CharacterMovementsExtra::PlayEmote(int emote_id) {
    const auto controller = object().Get<kits::CharacterStateController>();
    if (!controller) return;
    if (const auto emotes = controller->GetState<CharacterEmoteState>()) emotes->PlayEmote(emote_id);
}
