/*
 * Works out tyre grip from slip and a wheel's drawn pose from its spring and roll, and enters the
 * wheel in the world's list while it is enabled. Enabling, disabling and reparenting all clear
 * wheelsAssigned, since each can change which wheels a body carries.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/detail/World.h"

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    slip = std::abs(slip);
    // Also catches an extremumSlip of 0, which would otherwise be divided by below.
    if (slip >= extremumSlip)
        return stiffness * SmoothStep(extremumValue, asymptoteValue, InverseLerp(extremumSlip, asymptoteSlip, slip));
    const float t = slip / extremumSlip;
    // A parabola that reaches the peak with no slope left: with the default extremum, a slip of
    // 0.15 gives t = 0.5 and 1.2 * 0.5 * 1.5 = 0.9.
    return stiffness * extremumValue * t * (2.f - t);
}

float WheelCollider::Rpm() const {
    return spin_ * (60.f / (2.f * kPi));
}

Pose WheelCollider::WorldPose() const {
    const float drop = extension_.value_or(suspensionSpring.targetPosition) * suspensionDistance;
    return {transform().TransformPoint(center) - transform().Up() * drop,
            transform().Rotation() * Euler(rollAngle_, steerAngle, 0.f)};
}

Ref<Rigidbody> WheelCollider::AttachedBody() const {
    return Rigidbody::Carrying(object());
}

void WheelCollider::OnEnable() {
    detail::World::Get().wheels.push_back(this);
    detail::World::Get().wheelsAssigned = false;
}

void WheelCollider::OnDisable() {
    std::erase(detail::World::Get().wheels, this);
    detail::World::Get().wheelsAssigned = false;
    hit_.reset();
    spin_ = 0.f;
    lastImpulse_ = {};
}

void WheelCollider::OnParentChanged() {
    detail::World::Get().wheelsAssigned = false;
}

}  // namespace engine
