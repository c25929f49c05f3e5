#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// What a mover ran into; sent to the components of its object through OnMoverHit.
struct MoverHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vec3 point;
    Vec3 normal;
    Vec3 moveDirection;  ///< unit length
};

/// An upright capsule that is moved by hand: it slides along walls, climbs steps and gentle slopes, follows the ground
/// down them, and steps aside when something moves into it. It sets off triggers, and never stops a body. Gravity is
/// the caller's. Writing the transform teleports it.
class CharacterMover final : public CapsuleCollider {
public:
    struct Settings {
        float slopeLimit = 50.f;   ///< degrees
        float stepOffset = 0.35f;  ///< metres
        float skinWidth = 0.02f;   ///< the gap it keeps to everything
    };
    struct Touches {
        bool below = false, sides = false, above = false;
    };

    /// With its feet at the object's origin unless told otherwise.
    explicit CharacterMover(float radius = 0.3f, float height = 1.8f, Vec3 center = {0.f, 0.9f, 0.f})
        : CapsuleCollider(radius, height, center) {}

    Settings settings;

    /// Moves at once, as far as it can. Does nothing while switched off.
    Touches Move(Vec3 motion);

    /// Whether the last move ended on walkable ground. Only a move that does not rise can.
    bool IsGrounded() const { return grounded_; }
    Vec3 GroundNormal() const { return groundNormal_; }
    Ref<Collider> Ground() const { return ground_; }
    /// The way the last move really went, over the time of its frame or step.
    Vec3 Velocity() const { return velocity_; }

private:
    bool grounded_ = false;
    Vec3 groundNormal_ = kUp;
    Ref<Collider> ground_;
    Vec3 velocity_;
};

}  // namespace engine
