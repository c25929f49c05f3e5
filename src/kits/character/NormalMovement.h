#pragma once

#include "kits/character/CharacterStateController.h"

namespace kits {

/// Walking, running and jumping, facing the way of travel. It feeds the animator "PlanarSpeed", "VerticalSpeed" and
/// "Airborne".
class NormalMovement : public CharacterState {
public:
    struct Settings {
        float walkSpeed = 2.f, runSpeed = 5.4f;            ///< m/s
        float acceleration = 22.f, airAcceleration = 6.f;  ///< m/s²
        float turnRate = 14.f;                             ///< share of the remaining turn made per second
        float jumpHeight = 0.9f;                           ///< metres
        float gravity = 18.f;                              ///< m/s²
        float fastestFall = 45.f;                          ///< m/s
        /// Seconds by which a jump may be pressed before landing or after walking off an edge.
        float jumpGrace = 0.12f;
    };
    Settings settings;
    bool canJump = true;

    engine::Signal<> OnGroundedJumpPerformed;

    /// Upright, and moved by its own velocities rather than by the clips, whatever the state before it left.
    void EnterBehaviour(CharacterStateController& character) override;
    void UpdateBehaviour(CharacterStateController& character, float dt) override;

private:
    void Steer(CharacterStateController& character, float dt) const;
    void JumpAndFall(CharacterStateController& character, float dt);
    void Animate(const CharacterActor& actor, float dt);

    float sinceJumpPressed_ = engine::kInfinity;
    float sinceStable_ = engine::kInfinity;
    float shownSpeed_ = 0.f;
};

}  // namespace kits
