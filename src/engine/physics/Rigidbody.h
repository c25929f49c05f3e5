#pragma once

#include <memory>
#include <optional>

#include "engine/core/SceneObject.h"

namespace engine {

namespace detail {
class Body;
}

enum class ForceMode {
    Force,           ///< N, during the next step
    Acceleration,    ///< m/s², during the next step
    Impulse,         ///< N·s, at once
    VelocityChange,  ///< m/s, at once
};

/// Lets the simulation move its object, shaped by the colliders on and below it. Inside a fixed step the transform is
/// the simulated pose; in between it is interpolated for drawing. Writing the transform teleports the body.
class Rigidbody final : public Component {
public:
    struct Settings {
        float mass = 1.f;           ///< kg
        float drag = 0.f;           ///< share of the velocity lost per second
        float angularDrag = 0.05f;  ///< likewise
        bool useGravity = true;
        /// Moved only by MovePosition, MoveRotation and its transform; it pushes other bodies and is not pushed.
        bool kinematic = false;
        bool freezeRotation = false;
        std::optional<Vec3> centerOfMass;  ///< in the object's axes; the middle of the colliders unless set
        std::optional<Vec3> inertia;       ///< kg·m² about the object's axes; from the colliders unless set
    };

    Rigidbody() = default;
    explicit Rigidbody(const Settings& settings) : settings_(settings) {}

    const Settings& settings() const { return settings_; }
    float Mass() const { return settings_.mass; }
    void SetMass(float mass);
    float Drag() const { return settings_.drag; }
    void SetDrag(float drag) { settings_.drag = drag; }
    float AngularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float drag) { settings_.angularDrag = drag; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return settings_.kinematic; }
    void SetKinematic(bool kinematic);
    void SetFreezeRotation(bool freeze);
    void SetInertia(Vec3 inertia);
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;

    /// Of the centre of mass. A body that is switched off has none, and ignores forces.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// The simulated pose, which is up to one step ahead of the drawn one.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Teleports.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Travels there during the next step, so that it is drawn smoothly and a kinematic body carries and pushes others.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool IsSleeping() const;
    void WakeUp();

    /// The nearest one in the simulation, at or above the object.
    static Ref<Rigidbody> Carrying(const SceneObject& object);
    /// For the physics system. Null while the object is switched off.
    detail::Body* body() const;

private:
    /// With every change made so far carried out.
    detail::Body* Simulated() const;
    /// Likewise, but null for a kinematic body.
    detail::Body* Movable() const;
    void SettingsChanged();
    void RegroupColliders() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged(const Transform& origin) override;
    void OnParentChanged() override;

    Settings settings_;
    Transient<bool> retired_;  ///< from OnDisable to the next OnEnable
    mutable Transient<std::shared_ptr<detail::Body>> body_;
};

}  // namespace engine
