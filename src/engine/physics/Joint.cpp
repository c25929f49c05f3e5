/*
 * Keeps a joint's link for as long as the joint is enabled, and turns the public settings into low
 * and high bounds for each axis. Connect stores the rest rotation that HingeJoint::Angle measures
 * from.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/detail/Link.h"

namespace engine {
namespace {

Joint::Freedom Allow(JointMotion motion, Joint::Freedom limited) {
    if (motion == JointMotion::Free) return Joint::Freedom::Free();
    return motion == JointMotion::Limited ? limited : Joint::Freedom{};
}

}  // namespace

void Joint::Connect(Rigidbody& other) {
    connected_ = other;
    restRotation_ = Inverse(other.transform().Rotation()) * transform().Rotation();
    // An enabled joint gets a new link in place of the one made before this call.
    if (*link_) OnEnable();
}

void Joint::OnEnable() {
    *link_ = std::make_shared<detail::Link>(*this);
}

void Joint::OnDisable() {
    link_->reset();
}

float HingeJoint::Angle() const {
    if (!ConnectedBody()) return 0.f;
    // The turn since Connect, in this object's axes. Its vector part along the axis is the sine of
    // half the angle and w the cosine, hence the doubling; DeltaAngle then wraps, so 350 becomes
    // -10.
    const Quat turn = Inverse(ConnectedBody()->transform().Rotation() * RestRotation()) * transform().Rotation();
    return DeltaAngle(0.f, 2.f * std::atan2(Dot(Vec3(turn.x, turn.y, turn.z), Normalized(axis)), turn.w) * kRadToDeg);
}

Joint::Freedoms HingeJoint::CurrentFreedoms() const {
    Freedoms freedoms;
    // The other five freedoms keep their default of low equal to high, which locks them.
    Freedom& swing = freedoms.angular[0];
    swing = useLimits ? Freedom{limits.min, limits.max, limits.bounciness} : Freedom::Free();
    if (useSpring) swing.spring = spring.spring, swing.damper = spring.damper, swing.target = spring.targetPosition;
    return freedoms;
}

Joint::Freedoms ConfigurableJoint::CurrentFreedoms() const {
    const Freedom slack{-linearLimit, linearLimit, 0.f, linearLimitSpring, linearLimitDamper};
    return {{Allow(xMotion, slack), Allow(yMotion, slack), Allow(zMotion, slack)},
            {Allow(angularXMotion, {lowAngularXLimit, highAngularXLimit}),
             Allow(angularYMotion, {-angularYLimit, angularYLimit}),
             Allow(angularZMotion, {-angularZLimit, angularZLimit})}};
}

}  // namespace engine
