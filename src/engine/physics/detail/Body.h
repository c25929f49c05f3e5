#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Fixture.h"

namespace engine {
class WheelCollider;
}

namespace engine::detail {

struct Motion {
    btVector3 linear = kNothing, angular = kNothing;
};

/// An enabled Rigidbody as the simulation knows it. Bullet puts a body's origin at its centre of mass, so its pose and
/// the object's differ by that offset.
class Body {
public:
    explicit Body(Rigidbody& owner);
    Body(const Body&) = delete;
    ~Body();

    /// Null for a static object.
    static Body* Of(const btCollisionObject& object) {
        return btRigidBody::upcast(&object) ? static_cast<Body*>(object.getUserPointer()) : nullptr;
    }

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    void PlaceSolids();
    const std::vector<Fixture*>& Solids() const { return solids_; }

    /// These take effect when the world is next brought up to date.
    void MarkTeleported();
    void MarkSettingsChanged();
    void UpdatePose();
    void UpdateSettings();

    btTransform ObjectPose() const { return rigid.getWorldTransform() * Translation(-centerOfMass_); }
    /// ObjectPose's origin, without working out the rest.
    btVector3 ObjectOrigin() const { return rigid.getWorldTransform()(-centerOfMass_); }
    /// ObjectPose's rotation: the centre of mass is only shifted from the object's origin, never turned.
    btQuaternion ObjectRotation() const { return rigid.getWorldTransform().getRotation(); }
    const btVector3& CenterOfMass() const { return centerOfMass_; }
    bool Dynamic() const { return !rigid.isKinematicObject(); }
    /// Where MovePosition and MoveRotation take it in the next step.
    btTransform& Destination();

    void BeginStep(btScalar seconds);
    /// Its velocities after the coming step, if only gravity and the forces added so far acted.
    Motion FreeMotion() const;
    /// Call it once all forces are added.
    void ExpectMotion() { expected_ = FreeMotion(); }
    void EndStep();
    /// What contacts and joints have lately been adding to its velocities in each step.
    const Motion& Support() const { return support_; }
    const btTransform& PoseBeforeStep() const { return poseBeforeStep_; }
    /// Of the point of the body that is now there.
    btVector3 VelocityBeforeStep(const btVector3& point) const;
    /// Writes the transform, `fraction` of the way through the last step.
    void Show(float fraction);

    Rigidbody& owner;
    btCompoundShape compound{false};
    btRigidBody rigid{1, nullptr, &compound};
    std::vector<WheelCollider*> wheels;
    int depth = 0;  ///< how many bodies are above it in the hierarchy

private:
    void Queue();
    void SetObjectPose(const btTransform& pose);
    void SetKinematic(bool kinematic);
    void MoveCenterOfMass(const btVector3& center);
    void ForgetContacts();
    void Moved();

    std::vector<Fixture*> solids_;  ///< in the order of the compound's children
    std::vector<Fixture*> triggers_;
    btVector3 centerOfMass_ = kNothing;
    Vec3 scale_;
    std::optional<btTransform> destination_;
    btTransform poseBeforeStep_;
    Motion motionBeforeStep_, expected_, support_;
    Pose previous_, current_, shown_;
    bool queued_ = false, teleported_ = true, settingsChanged_ = true;
};

}  // namespace engine::detail
