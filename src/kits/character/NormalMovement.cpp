/*
 * Turns the character's input into planar and vertical velocity on its actor, and passes the
 * outcome to the animator. Each update animates first, then steers, then settles jumping and
 * falling. Two timers and a smoothed speed carry over between updates.
 */
#include "kits/character/NormalMovement.h"

#include "engine/animation/Animator.h"

namespace kits {

using namespace engine;

void NormalMovement::EnterBehaviour(CharacterStateController& character) {
    CharacterActor& actor = character.Actor();
    actor.constrainRotation = true;
    actor.SetUseRootMotion(false);
}

void NormalMovement::UpdateBehaviour(CharacterStateController& character, float dt) {
    // First, while the velocity is still what the walls left of it, so that the legs do not run on the spot.
    Animate(character.Actor(), dt);
    Steer(character, dt);
    JumpAndFall(character, dt);
}

void NormalMovement::Steer(CharacterStateController& character, float dt) const {
    CharacterActor& actor = character.Actor();
    const Vec3 direction = character.InputMovementReference();
    const Vec3 wanted = direction * (character.Actions().run ? settings.runSpeed : settings.walkSpeed);
    const float acceleration = actor.IsStable() ? settings.acceleration : settings.airAcceleration;
    actor.planarVelocity = MoveTowards(actor.planarVelocity, wanted, acceleration * dt);
    // The flat part of the ground normal points downhill and grows with the slope, so ground that
    // gives no firm footing makes the character slide.
    if (actor.IsGrounded() && !actor.IsStable())
        actor.planarVelocity += Flat(actor.GroundNormal()) * settings.gravity * dt;

    // Without input there is no direction to take an angle from, so the character keeps facing
    // where it did.
    if (SqrLength(direction) > 0.f)
        actor.SetYaw(LerpAngle(actor.Yaw(), SignedAngle(kForward, direction, kUp), settings.turnRate * dt));
}

void NormalMovement::JumpAndFall(CharacterStateController& character, float dt) {
    CharacterActor& actor = character.Actor();
    // Both timers count up from 0, so a press 0.1 s before landing is still within a grace of 0.12
    // s when the ground comes.
    sinceJumpPressed_ = character.Actions().jump ? 0.f : sinceJumpPressed_ + dt;
    sinceStable_ = actor.IsStable() ? 0.f : sinceStable_ + dt;

    if (canJump && sinceJumpPressed_ <= settings.jumpGrace && sinceStable_ <= settings.jumpGrace) {
        // Spends the press and the footing together, or the same press would jump again on the
        // next update, still within the grace.
        sinceJumpPressed_ = sinceStable_ = kInfinity;
        // From v² = 2gh: 18 m/s² and 0.9 m give about 5.7 m/s.
        actor.verticalVelocity = std::sqrt(2.f * settings.gravity * settings.jumpHeight);
        OnGroundedJumpPerformed();
    } else if (!actor.IsStable()) {
        actor.verticalVelocity = std::max(actor.verticalVelocity - settings.gravity * dt, -settings.fastestFall);
    }
}

void NormalMovement::Animate(const CharacterActor& actor, float dt) {
    constexpr float kGaitChangeRate = 12.f;
    shownSpeed_ = Lerp(shownSpeed_, Length(actor.planarVelocity), kGaitChangeRate * dt);
    if (Animator* animator = actor.Animator().Get()) {
        animator->SetFloat("PlanarSpeed", shownSpeed_);
        animator->SetFloat("VerticalSpeed", actor.verticalVelocity);
        animator->SetBool("Airborne", !actor.IsStable());
    }
}

}  // namespace kits
