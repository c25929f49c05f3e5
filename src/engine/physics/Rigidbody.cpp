/*
 * Gives access to a simulated body that is made on demand and dropped when the component is
 * disabled. Settings live in the component, and changing them marks the body. Forces and
 * velocities go through Movable, which yields nothing for a kinematic or missing body, so such
 * calls have no effect. Poses are read from the body, or from the transform when there is none.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/detail/World.h"

namespace engine {

using namespace detail;

namespace {

// Bullet takes a mass of zero to mean a body that cannot move, so SetMass raises zero and negative
// values to this.
constexpr float kLeastMass = 1e-4f;

// Whether the push changes the velocity immediately, rather than acting as a force over the coming
// step.
bool AtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}
bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace

Ref<Rigidbody> Rigidbody::Carrying(const SceneObject& object) {
    // Starts at the object itself, so its own body wins over one further up.
    for (Ref<Transform> at = object.transform(); at; at = at->Parent())
        if (const Body* found = World::Get().BodyOn(*at)) return found->owner;
    return {};
}

// The retired flag keeps a call that comes during or after OnDisable from making the body again.
Body* Rigidbody::body() const {
    // Made on demand, because other components of an assembly may come to it before its own OnEnable.
    if (!*body_ && !*retired_ && Enabled() && object().ActiveInHierarchy())
        *body_ = std::make_shared<Body>(const_cast<Rigidbody&>(*this));
    return body_->get();
}

Body* Rigidbody::Simulated() const {
    Body* own = body();
    if (own) World::Current();
    return own;
}

Body* Rigidbody::Movable() const {
    return IsKinematic() ? nullptr : Simulated();
}

void Rigidbody::OnEnable() {
    *retired_ = false;
    // Works only after the retired flag is cleared; before that, body() would refuse to make one.
    body();
    // Colliders here and below may have got their fixtures before this body existed.
    RegroupColliders();
}

void Rigidbody::OnDisable() {
    *retired_ = true;
    body_->reset();
    World::Get().triggers.End(*this);
}

void Rigidbody::RegroupColliders() const {
    for (const Ref<Collider>& collider : object().GetAllInChildren<Collider>())
        if (collider->fixture()) collider->fixture()->MarkChanged();
}

void Rigidbody::OnTransformChanged(const Transform& origin) {
    // Looks at the stored pointer rather than calling body(), so moving an object does not itself
    // create a body.
    if (!*body_) return;
    // A kinematic body rides along with a simulated one above it; a dynamic one goes its own way.
    if (!World::Get().Showing() || (IsKinematic() && &origin != &transform())) (*body_)->MarkTeleported();
}

void Rigidbody::OnParentChanged() {
    World::Get().HierarchyChanged();
}

void Rigidbody::SettingsChanged() {
    if (*body_) (*body_)->MarkSettingsChanged();
}

void Rigidbody::SetMass(float mass) {
    settings_.mass = std::max(mass, kLeastMass);
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    settings_.useGravity = use;
    SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the value it already has leaves the body unmarked.
    if (std::exchange(settings_.kinematic, kinematic) != kinematic) SettingsChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    settings_.freezeRotation = freeze;
    SettingsChanged();
}

void Rigidbody::SetInertia(Vec3 inertia) {
    settings_.inertia = inertia;
    SettingsChanged();
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (std::exchange(settings_.centerOfMass, local) != local) SettingsChanged();
}

Vec3 Rigidbody::CenterOfMass() const {
    // A centre set by hand wins over the one the body works out.
    if (settings_.centerOfMass) return *settings_.centerOfMass;
    const Body* own = Simulated();
    return own ? ToEngine(own->CenterOfMass()) : kZero;
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    return Position() + Rotation() * CenterOfMass();
}

Vec3 Rigidbody::Velocity() const {
    // Reads the stored body as it is, without making one or calling World::Current.
    return *body_ ? ToEngine((*body_)->rigid.getLinearVelocity()) : kZero;
}

Vec3 Rigidbody::AngularVelocity() const {
    return *body_ ? ToEngine((*body_)->rigid.getAngularVelocity()) : kZero;
}

Vec3 Rigidbody::PointVelocity(Vec3 worldPoint) const {
    // A body turning at 2 rad/s about y moves a point 3 m along x from its centre at 6 m/s towards
    // negative z, on top of its own velocity.
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCenterOfMass());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    Body* own = Movable();
    if (!own || !IsFinite(velocity)) return;
    own->rigid.setLinearVelocity(ToBullet(velocity));
    // Bullet does not move a sleeping body, so a new velocity has to wake it. Zero leaves a
    // sleeper asleep.
    if (velocity != kZero) own->rigid.activate();
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    Body* own = Movable();
    if (!own || !IsFinite(velocity)) return;
    own->rigid.setAngularVelocity(ToBullet(velocity));
    if (velocity != kZero) own->rigid.activate();
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    Body* own = Movable();
    if (!own || force == kZero || !IsFinite(force)) return;
    // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 2 on 10 kg
    // is passed on as a force of 20.
    const btVector3 push = ToBullet(IgnoresMass(mode) ? force * Mass() : force);
    AtOnce(mode) ? own->rigid.applyCentralImpulse(push) : own->rigid.applyCentralForce(push);
    own->rigid.activate();
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    Body* own = Movable();
    if (!own || force == kZero || !IsFinite(force)) return;
    const btVector3 push = ToBullet(IgnoresMass(mode) ? force * Mass() : force);
    // Bullet expects the offset from the centre of mass in world axes, not the world point.
    const btVector3 arm = ToBullet(worldPoint) - own->rigid.getCenterOfMassPosition();
    AtOnce(mode) ? own->rigid.applyImpulse(push, arm) : own->rigid.applyForce(push, arm);
    own->rigid.activate();
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    // These modes bypass the inertia by changing the angular velocity directly. An acceleration is
    // scaled to one fixed step, so it must be added in every step to act continuously.
    // SetAngularVelocity does the checks for a movable body and finite values.
    if (IgnoresMass(mode))
        return SetAngularVelocity(AngularVelocity() + torque * (AtOnce(mode) ? 1.f : Time::kFixedStep));
    Body* own = Movable();
    if (!own || torque == kZero || !IsFinite(torque)) return;
    AtOnce(mode) ? own->rigid.applyTorqueImpulse(ToBullet(torque)) : own->rigid.applyTorque(ToBullet(torque));
    own->rigid.activate();
}

Vec3 Rigidbody::Position() const {
    const Body* own = Simulated();
    return own ? ToEngine(own->ObjectOrigin()) : transform().Position();
}

Quat Rigidbody::Rotation() const {
    const Body* own = Simulated();
    return own ? ToEngine(own->ObjectRotation()) : transform().Rotation();
}

void Rigidbody::SetPosition(Vec3 position) {
    // Writing the transform is what teleports the body, through OnTransformChanged. The body's own
    // rotation is passed along so that only the position changes.
    transform().SetPose(position, Rotation());
}

void Rigidbody::SetRotation(Quat rotation) {
    transform().SetPose(Position(), rotation);
}

void Rigidbody::MovePosition(Vec3 position) {
    Body* own = Simulated();
    // Sets only the origin of the destination and leaves its rotation to MoveRotation, so the two
    // can be used together. Without a body the transform moves at once.
    own ? own->Destination().setOrigin(ToBullet(position)) : transform().SetPosition(position);
}

void Rigidbody::MoveRotation(Quat rotation) {
    Body* own = Simulated();
    own ? own->Destination().setRotation(ToBullet(rotation)) : transform().SetRotation(rotation);
}

bool Rigidbody::IsSleeping() const {
    const Body* own = Simulated();
    // An object without a body counts as asleep.
    return !own || !own->rigid.isActive();
}

void Rigidbody::WakeUp() {
    if (Body* own = Movable()) own->rigid.activate();
}

}  // namespace engine
