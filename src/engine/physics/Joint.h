#pragma once

#include <memory>

#include "engine/physics/Rigidbody.h"

namespace engine {

namespace detail {
struct Link;
}

/// Ties the Rigidbody of its object to another. Set the fields right after adding it: the joint is made in the next
/// step, and the way the two bodies were turned against each other at Connect is its zero.
///
/// Past its break force or torque it sends OnJointBreak to the components of its object and destroys itself.
class Joint : public Component {
public:
    Vec3 anchor;                    ///< in this object's space
    Vec3 connectedAnchor;           ///< in the connected object's space
    Vec3 axis = kRight;             ///< in this object's space
    float breakForce = kInfinity;   ///< N
    float breakTorque = kInfinity;  ///< N·m
    bool enableCollision = false;   ///< between the two bodies

    void Connect(Rigidbody& other);
    Ref<Rigidbody> ConnectedBody() const { return connected_; }

    /// How one of the six freedoms is held. Linear values are metres, angular ones degrees.
    struct Freedom {
        float low = 0, high = 0;  ///< equal locks it; low above high frees it
        float bounciness = 0;
        float limitSpring = 0, limitDamper = 0;  ///< a spring of 0 is a hard stop
        float spring = 0, damper = 0, target = 0;

        static constexpr Freedom Free() { return {1.f, -1.f}; }
    };
    /// Along `axis` and the two axes across it, then about the same three.
    struct Freedoms {
        Freedom linear[3], angular[3];
    };
    /// Read in every step.
    virtual Freedoms CurrentFreedoms() const = 0;
    Quat RestRotation() const { return restRotation_; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> connected_;
    Quat restRotation_;  ///< of this object in the connected one's axes
    Transient<std::shared_ptr<detail::Link>> link_;
};

/// Turns about its axis only. Limits and spring may change at any time.
class HingeJoint final : public Joint {
public:
    struct Limits {
        float min = 0, max = 0;  ///< degrees
        float bounciness = 0;
    };
    struct Spring {
        float spring = 0;  ///< N·m per radian
        float damper = 0;
        float targetPosition = 0;  ///< degrees
    };

    bool useLimits = false;
    Limits limits;
    bool useSpring = false;
    Spring spring;

    /// Degrees about the axis, -180..180.
    float Angle() const;
    Freedoms CurrentFreedoms() const override;
};

enum class JointMotion { Locked, Limited, Free };

/// Each of the six freedoms locked, limited or free. Its x is `axis`; its y is the object's up, or its forward when the
/// axis is upright. Motions and limits may change at any time.
class ConfigurableJoint final : public Joint {
public:
    JointMotion xMotion = JointMotion::Locked, yMotion = JointMotion::Locked, zMotion = JointMotion::Locked;
    JointMotion angularXMotion = JointMotion::Locked, angularYMotion = JointMotion::Locked,
                angularZMotion = JointMotion::Locked;
    float linearLimit = 0;  ///< metres either way
    float linearLimitSpring = 0, linearLimitDamper = 0;
    float lowAngularXLimit = 0, highAngularXLimit = 0, angularYLimit = 0, angularZLimit = 0;  ///< degrees

    Freedoms CurrentFreedoms() const override;
};

}  // namespace engine
