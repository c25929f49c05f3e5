#pragma once

#include <vector>

#include "kits/character/CharacterActor.h"
#include "kits/character/InputHandler.h"

namespace kits {

class CharacterStateController;

/// What the player asks of the character: the actions "Movement", "Run" and "Jump".
struct CharacterActions {
    engine::Vec2 movement{0.f};
    bool run = false;
    bool jump = false;  ///< went down since the last step
};

/// One way of moving. States sit on the controller's object, which runs the current one in every fixed step.
class CharacterState : public engine::Component {
public:
    /// Whether it lets itself be entered now.
    virtual bool CheckEnterTransition(CharacterStateController&) { return true; }
    virtual void EnterBehaviour(CharacterStateController&) {}
    virtual void UpdateBehaviour(CharacterStateController& character, float dt) = 0;
    /// After each update: where it wants to go next, it enqueues the transition.
    virtual void CheckExitTransition(CharacterStateController&) {}
    virtual void ExitBehaviour(CharacterStateController&) {}
};

/// Reads the character's input and runs its states.
class CharacterStateController : public engine::Component {
public:
    /// What "forward" on the stick means.
    enum class MovementReferenceMode { World, External, Character };

    MovementReferenceMode movementReferenceMode = MovementReferenceMode::World;
    engine::Ref<engine::Transform> externalReference;  ///< the camera, as a rule
    InputHandlerSettings inputHandlerSettings;

    CharacterActor& Actor() const { return *actor_; }
    const CharacterActions& Actions() const { return actions_; }
    /// The movement action as a level direction in the world, at most 1 long.
    engine::Vec3 InputMovementReference() const;

    /// It starts in the first state on its object.
    engine::Ref<CharacterState> CurrentState() const { return current_; }
    template <class State>
    engine::Ref<State> GetState() const {
        return object().Get<State>();
    }
    /// Tried at the next step. Of several asked for in one step, the first that lets itself be entered is taken.
    template <class State>
    void EnqueueTransition() {
        if (const engine::Ref<State> state = GetState<State>()) pending_.emplace_back(state.Get());
    }

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    engine::Ref<CharacterActor> actor_;
    engine::Ref<CharacterState> current_;
    std::vector<engine::Ref<CharacterState>> pending_;
    CharacterActions actions_;
    bool jumpHeld_ = false;
};

}  // namespace kits
