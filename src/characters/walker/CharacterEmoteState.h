#pragma once

#include <string>
#include <vector>

#include "kits/character/CharacterStateController.h"

/// Plays one of a list of emotes while the character stands, and hands back to walking when the animation is done or
/// the player moves.
class CharacterEmoteState : public kits::CharacterState {
public:
    enum class EmoteState { None = 0, Emoting = 1, Idle = 2 };

    EmoteState emoteState = EmoteState::None;
    bool forceExit = false;
    std::vector<std::string> emotesHash;  ///< the animator's states, one an emote
    int CurrentEmote = -1;

    /// Ignored unless the character may start an emote now.
    void PlayEmote(int id);

    /// The animator's state that every emote ends in.
    static constexpr const char* kExitState = "Exit";
    /// The animator's bool that holds it in "Exit" until the walk takes over again.
    static constexpr const char* kEmotingParameter = "Emoting";

    bool CheckEnterTransition(kits::CharacterStateController& character) override;
    void EnterBehaviour(kits::CharacterStateController& character) override;
    void UpdateBehaviour(kits::CharacterStateController& character, float dt) override;
    void CheckExitTransition(kits::CharacterStateController& character) override;
    void ExitBehaviour(kits::CharacterStateController& character) override;

private:
    void OnCreate() override;

    engine::Ref<kits::CharacterStateController> controller_;
};
