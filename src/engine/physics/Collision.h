#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct ContactPoint {
    Vec3 point;
    Vec3 normal;           ///< from the other collider into the receiver
    float separation = 0;  ///< negative while they overlap
    Ref<Collider> thisCollider, otherCollider;
};

/// A touch between two bodies, or a body and a static collider, as one of them (the receiver) feels it.
struct Collision {
    Ref<Collider> collider;              ///< the other side's; may be gone by the time of the exit
    Ref<Rigidbody> rigidbody;            ///< the other side's; empty when that is static
    Vec3 relativeVelocity;               ///< of the other side at the hardest contact, before the impact
    Vec3 impulse;                        ///< N·s given to the receiver in this step
    std::vector<ContactPoint> contacts;  ///< hardest first; empty on exit

    /// The other body's object, or else the other collider's.
    Ref<SceneObject> Other() const {
        if (rigidbody) return rigidbody->object();
        return collider ? &collider->object() : nullptr;
    }
};

}  // namespace engine
