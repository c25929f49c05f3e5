#include "kits/character/CharacterStateController.h"

namespace kits {

using namespace engine;

void CharacterStateController::OnCreate() {
    actor_ = GetInBranch<CharacterActor>(object());
    inputHandlerSettings.Initialize(object());
    if (const Ref<CharacterState> first = object().Get<CharacterState>()) pending_.push_back(first);
}

void CharacterStateController::OnDisable() {
    actions_ = {};
}

void CharacterStateController::Update() {
    const bool jumpHeld = inputHandlerSettings.GetBool("Jump");
    // A press is kept for the next step, unless it was meant for a menu while the game stood still.
    if (jumpHeld && !jumpHeld_ && Time::Delta() > 0.f) actions_.jump = true;
    jumpHeld_ = jumpHeld;
    actions_.movement = ClampLength(inputHandlerSettings.GetVector2("Movement"), 1.f);
    actions_.run = inputHandlerSettings.GetBool("Run");
}

void CharacterStateController::FixedUpdate() {
    for (const Ref<CharacterState>& next : std::exchange(pending_, {})) {
        if (!next || next == current_ || !next->CheckEnterTransition(*this)) continue;
        if (current_) current_->ExitBehaviour(*this);
        current_ = next;
        current_->EnterBehaviour(*this);
        break;
    }
    if (current_) {
        current_->UpdateBehaviour(*this, Time::Delta());
        current_->CheckExitTransition(*this);
    }
    actions_.jump = false;
}

Vec3 CharacterStateController::InputMovementReference() const {
    // From the right axis, which stays level however far a camera looks up or down.
    Vec3 right = kRight;
    if (movementReferenceMode == MovementReferenceMode::Character) right = actor_->transform().Right();
    if (movementReferenceMode == MovementReferenceMode::External && externalReference)
        right = externalReference->Right();
    right = Normalized(Flat(right));
    return right * actions_.movement.x + Cross(right, kUp) * actions_.movement.y;
}

}  // namespace kits
