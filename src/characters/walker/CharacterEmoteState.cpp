/*
 * Runs an emote as one state of the character's state machine. PlayEmote stores the index and
 * queues the state, and EnterBehaviour stops the character and fades to the clip. UpdateBehaviour
 * raises forceExit at the end state or on movement input, and CheckExitTransition turns that flag
 * into a return to NormalMovement.
 */
#include "characters/walker/CharacterEmoteState.h"

#include "engine/animation/Animator.h"
#include "kits/character/NormalMovement.h"

using namespace engine;

namespace {

constexpr float kFastestToStart = 5.f;  ///< m/s
constexpr float kFadeShare = 0.05f;     ///< of the emote's length

}  // namespace

void CharacterEmoteState::OnCreate() {
    controller_ = object().Get<kits::CharacterStateController>();
}

void CharacterEmoteState::PlayEmote(int id) {
    if (!controller_) controller_ = object().Get<kits::CharacterStateController>();
    // The checks run before CurrentEmote is written, so a refused request leaves a running emote's
    // index alone. With four entries, ids 0 to 3 pass, while -1 and 4 are dropped.
    if (!controller_ || id < 0 || id >= int(emotesHash.size()) || !CheckEnterTransition(*controller_)) return;
    CurrentEmote = id;
    controller_->EnqueueTransition<CharacterEmoteState>();
}

bool CharacterEmoteState::CheckEnterTransition(kits::CharacterStateController& character) {
    const Ref<kits::CharacterState> from = character.CurrentState();
    const bool fromWalkOrEmote = from && (from.Get() == this || dynamic_cast<kits::NormalMovement*>(from.Get()));
    const kits::CharacterActor& actor = character.Actor();
    return fromWalkOrEmote && actor.IsGrounded() && actor.IsStable() &&
           Length(actor.planarVelocity) <= kFastestToStart && !actor.IsFalling();
}

void CharacterEmoteState::EnterBehaviour(kits::CharacterStateController& character) {
    forceExit = false;
    if (CurrentEmote < 0 || CurrentEmote >= int(emotesHash.size())) {
        // emoteState is not set on this path, so UpdateBehaviour does nothing and the next exit
        // check leaves the state.
        forceExit = true;
        return;
    }
    character.Actor().planarVelocity = kZero;
    if (Animator* animator = character.Actor().Animator().Get()) {
        animator->SetBool(kEmotingParameter, true);
        // The fade is a share of the length: a 2 s emote blends in over 0.1 s.
        animator->CrossFadeNormalized(emotesHash[std::size_t(CurrentEmote)], kFadeShare);
    }
    emoteState = EmoteState::Emoting;
}

void CharacterEmoteState::UpdateBehaviour(kits::CharacterStateController& character, float) {
    if (emoteState != EmoteState::Emoting) return;
    const Animator* animator = character.Actor().Animator().Get();
    // Without an animator this stays false, and only movement input ends the emote.
    const bool ended = animator && animator->CurrentState() == kExitState;
    if (!ended && SqrLength(character.Actions().movement) == 0.f) return;
    forceExit = true;
    character.Actor().ForceGrounded();
    emoteState = EmoteState::None;
}

void CharacterEmoteState::CheckExitTransition(kits::CharacterStateController& character) {
    if (!forceExit) return;
    CurrentEmote = -1;
    character.EnqueueTransition<kits::NormalMovement>();
}

void CharacterEmoteState::ExitBehaviour(kits::CharacterStateController& character) {
    forceExit = false;
    emoteState = EmoteState::None;
    if (Animator* animator = character.Actor().Animator().Get()) animator->SetBool(kEmotingParameter, false);
}
