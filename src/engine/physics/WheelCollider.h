#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace detail {
class WheelSolver;
}

/// Grip, as a share of the load, by slip: it rises to the extremum and then sinks to the asymptote.
struct WheelFrictionCurve {
    float extremumSlip = 0.3f, extremumValue = 1.2f;
    float asymptoteSlip = 0.7f, asymptoteValue = 0.9f;
    float stiffness = 1.f;  ///< multiplies the force

    /// For a slip of either sign, stiffness included.
    float Evaluate(float slip) const;
};

struct WheelHit {
    Vec3 point;
    Vec3 normal = kUp;
    Vec3 forwardDir, sidewaysDir;  ///< along the ground
    float forwardSlip = 0;         ///< positive when the tyre turns faster than the ground passes
    float sidewaysSlip = 0;        ///< positive when it slides to its right
    float force = 0;               ///< the load, N
    Ref<Collider> collider;
};

/// A sprung, spinning wheel that carries the nearest Rigidbody above it. Every field may change at any time, and the
/// three controls hold until they are set again.
class WheelCollider final : public Component {
public:
    struct Suspension {
        float spring = 35000.f;  ///< N/m
        float damper = 3000.f;   ///< N·s/m
        /// Where the wheel rests under its share of the body's weight: 0 is fully compressed, 1 fully extended.
        float targetPosition = 0.5f;
    };

    Vec3 center;  ///< the wheel's centre at full compression, in the object's space
    float radius = 0.32f;
    float mass = 25.f;                ///< kg; gives the spin its inertia
    float wheelDampingRate = 0.25f;   ///< N·m per rad/s
    float rollingResistance = 0.f;    ///< share of the load that holds a rolling wheel back
    float standingResistance = 0.f;   ///< the same once it has all but stopped, while no wheel of the body is driven
    float suspensionDistance = 0.2f;  ///< metres of travel down from the centre
    /// The tyre's forces act this far above the ground. Higher leans the body less.
    float forceAppPointDistance = 0.f;
    Suspension suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1.2f, 0.5f, 0.95f};

    float motorTorque = 0;  ///< N·m
    float brakeTorque = 0;  ///< N·m
    float steerAngle = 0;   ///< degrees, positive to the right

    /// Positive is forwards.
    float Rpm() const;
    bool IsGrounded() const { return hit_.has_value(); }
    /// As of the last step.
    const std::optional<WheelHit>& GroundHit() const { return hit_; }
    /// The wheel's centre, steered and spun.
    Pose WorldPose() const;
    Ref<Rigidbody> AttachedBody() const;
    /// The share of the body's mass that this wheel carries at rest.
    float SprungMass() const { return sprungMass_; }

private:
    friend class detail::WheelSolver;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    float spin_ = 0;                  ///< rad/s
    float rollAngle_ = 0;             ///< degrees
    std::optional<float> extension_;  ///< 0..1 of the travel; unknown before the first step
    float sprungMass_ = 0;
    Vec2 lastImpulse_;  ///< of the ground, forwards and sideways
    std::optional<WheelHit> hit_;
};

}  // namespace engine
