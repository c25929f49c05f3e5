/*
 * Keeps one Bullet rigid body in step with its Rigidbody and the fixtures attached to it. Changes
 * of pose or settings set a flag and queue the body once; UpdatePose then takes over the written
 * transform, and UpdateSettings derives centre of mass, child poses and mass from the solids.
 * Around a simulation step, BeginStep applies moves and drag, ExpectMotion records what free
 * flight would give, and EndStep reads the difference as support, so they depend on that order.
 * Show blends the last two simulated poses into the object's transform.
 */
#include "engine/physics/detail/Body.h"

#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <array>
#include <map>
#include <memory>

#include "engine/physics/Physics.h"
#include "engine/physics/detail/World.h"

namespace engine::detail {
namespace {

constexpr btScalar kSleepSpeed = 0.1, kSleepSpin = 0.15;
/// A push of more m/s than this in one step is no support. Followed any faster, support and tyres would rock each
/// other.
constexpr btScalar kBlow = 0.3, kSupportSmoothing = 0.1;
/// kg·m² for each kg of a body without colliders.
constexpr btScalar kBareInertia = 0.4;

/// The solids taken as boxes of one density.
struct MassSpread {
    btVector3 center = kNothing;
    btVector3 inertiaPerKg{kBareInertia, kBareInertia, kBareInertia};
};

/// Gives a box its faces. They depend on its size alone and take a convex hull to find, so each size is worked out
/// once: a car that comes into the streets brings a dozen boxes.
void GiveFaces(btBoxShape& box) {
    static std::map<std::array<btScalar, 3>, std::unique_ptr<btConvexPolyhedron>> known;
    const btVector3 half = box.getHalfExtentsWithMargin();
    std::unique_ptr<btConvexPolyhedron>& faces = known[{half.x(), half.y(), half.z()}];
    if (!faces) {
        box.initializePolyhedralFeatures();
        faces = std::make_unique<btConvexPolyhedron>(*box.getConvexPolyhedron());
        return;
    }
    box.setPolyhedralFeatures(*faces);
}

// Sums volume, first and second moments over the boxes, in the axes of the body's object. A turned
// solid counts as the larger box around it, and overlapping solids count twice.
MassSpread SpreadOf(const std::vector<Fixture*>& solids) {
    btScalar volume = 0;
    btVector3 mean = kNothing, meanSquare = kNothing;
    for (const Fixture* solid : solids) {
        const btDbvtVolume box = BoxAround(*solid->shape->geometry, solid->pose());
        const btVector3 size = box.Lengths(), center = box.Center();
        const btScalar weight = size.x() * size.y() * size.z();
        volume += weight;
        mean += center * weight;
        meanSquare += (center * center + size * size / 12) * weight;
    }
    // Without solids, or with only flat ones, the centre stays at the object's origin and the
    // inertia at kBareInertia.
    if (volume <= 0) return {};
    mean /= volume;
    // The variance along each axis; the inertia about an axis is the sum of the other two. A
    // single box of 2 x 1 x 4 m has a spread of (4, 1, 16) / 12, which gives (1 + 16) / 12 = 1.42
    // about x.
    const btVector3 spread = meanSquare / volume - mean * mean;
    return {mean, {spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y()}};
}

bool Same(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace

Body::Body(Rigidbody& owner) : owner(owner), scale_(owner.transform().WorldScale()) {
    rigid.setUserPointer(this);
    // Keeps Bullet from giving the body the world's gravity when it is added, so that the value
    // set in UpdateSettings holds and useGravity can differ by body.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    rigid.setWorldTransform(ToBullet(owner.transform().WorldPose()));
    World::Get().Add(*this);
    Queue();
}

Body::~Body() {
    // The braces copy both lists, which matters because Withdraw calls Detach, and that shrinks
    // the originals during the loop. MarkChanged then queues each fixture to find a new place
    // without this body.
    for (const auto& fixtures : {solids_, triggers_}) {
        for (Fixture* fixture : fixtures) {
            fixture->Withdraw();
            fixture->MarkChanged();
        }
    }
    World::Get().Remove(*this);
}

void Body::Attach(Fixture& fixture) {
    if (!fixture.Solid()) return triggers_.push_back(&fixture);
    ForgetContacts();
    // With its faces known, a box meets a wall of triangles with a whole side at once, not with one arbitrary corner.
    if (fixture.shape->geometry->getShapeType() == BOX_SHAPE_PROXYTYPE)
        GiveFaces(static_cast<btBoxShape&>(*fixture.shape->geometry));
    solids_.push_back(&fixture);
    // The compound's origin is the centre of mass, so a child's pose in the object's axes is
    // shifted back by it. The child gets the same index as the fixture in solids_, by which
    // FixtureOf finds it again.
    compound.addChildShape(Translation(-centerOfMass_) * fixture.pose(), fixture.shape->geometry.get());
    MarkSettingsChanged();
}

void Body::Detach(Fixture& fixture) {
    if (std::erase(triggers_, &fixture)) return;
    ForgetContacts();
    const auto at = std::ranges::find(solids_, &fixture);
    compound.removeChildShapeByIndex(int(at - solids_.begin()));
    *at = solids_.back();  // as the compound fills the gap
    solids_.pop_back();
    MarkSettingsChanged();
}

void Body::ForgetContacts() {
    World::Get().ForgetPairs(rigid);
}

void Body::PlaceSolids() {
    for (int i = 0; i < int(solids_.size()); ++i)
        compound.updateChildTransform(i, Translation(-centerOfMass_) * solids_[i]->pose(), false);
    // The loop passes false to put off the recalculation of the bounds, which is needed only once,
    // after the last child has moved.
    compound.recalculateLocalAabb();
    World::Get().dynamics.updateSingleAabb(&rigid);
}

void Body::Queue() {
    if (!std::exchange(queued_, true)) World::Get().staleBodies.push_back(this);
}

void Body::MarkTeleported() {
    teleported_ = true;
    Queue();
}

void Body::MarkSettingsChanged() {
    settingsChanged_ = true;
    Queue();
}

void Body::UpdatePose() {
    if (!std::exchange(teleported_, false)) return;
    // All three poses are set alike, so that Show does not draw a slide from the old place to the
    // new one. A pending move is dropped as well.
    previous_ = current_ = shown_ = owner.transform().WorldPose();
    destination_.reset();
    SetObjectPose(ToBullet(current_));
    rigid.activate(true);
    Moved();

    // The exchange stores the new scale and yields the old one to compare with. Shapes are built
    // for one scale, so every fixture has to make its own again.
    if (const Vec3 scale = owner.transform().WorldScale(); scale != std::exchange(scale_, scale)) {
        for (Fixture* solid : solids_) solid->MarkChanged();
        for (Fixture* trigger : triggers_) trigger->MarkChanged();
    }
}

void Body::UpdateSettings() {
    // Cleared first, and even when only the pose had changed, so that any later change can queue
    // the body again.
    queued_ = false;
    if (!std::exchange(settingsChanged_, false)) return;
    const Rigidbody::Settings& settings = owner.settings();
    const MassSpread spread = SpreadOf(solids_);
    // Comes before PlaceSolids, which places the children relative to the new centre of mass.
    MoveCenterOfMass(settings.centerOfMass ? ToBullet(*settings.centerOfMass) : spread.center);
    PlaceSolids();

    const btVector3 inertia = settings.inertia ? ToBullet(*settings.inertia) : spread.inertiaPerKg * settings.mass;
    // Bullet reads a mass or inertia of zero as infinite: a kinematic body is moved by no force,
    // and a body with frozen rotation is turned by no torque.
    rigid.setMassProps(settings.kinematic ? 0 : settings.mass,
                       settings.kinematic || settings.freezeRotation ? kNothing : inertia);
    // Bullet takes a body without mass for a static one.
    rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
    rigid.updateInertiaTensor();
    rigid.setGravity(settings.useGravity ? ToBullet(Physics::kGravity) : kNothing);
    if (settings.freezeRotation) rigid.setAngularVelocity(kNothing);
    // Equal values mean that Bullet's flag disagrees with the setting. SetKinematic flips the flag
    // instead of setting it, so it may only be called on such a change.
    if (settings.kinematic == Dynamic()) SetKinematic(settings.kinematic);
    rigid.activate(true);
}

void Body::SetKinematic(bool kinematic) {
    rigid.setCollisionFlags(rigid.getCollisionFlags() ^ btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.forceActivationState(kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    destination_.reset();
    // Which pairs it can be in has changed, and the broad phase only asks about new ones.
    World::Get().dynamics.refreshBroadphaseProxy(&rigid);
}

void Body::MoveCenterOfMass(const btVector3& center) {
    if (center == centerOfMass_) return;
    const btTransform pose = ObjectPose();
    // The new centre takes the velocity that its point of the body already had, so the motion as a
    // whole stays the same. With a spin of 2 rad/s and a shift of 0.5 m across the axis, the
    // linear velocity changes by 1 m/s. The object's pose was read before the shift and is
    // restored after it.
    rigid.setLinearVelocity(rigid.getVelocityInLocalPoint(pose.getBasis() * (center - centerOfMass_)));
    centerOfMass_ = center;
    SetObjectPose(pose);
}

void Body::SetObjectPose(const btTransform& pose) {
    const btTransform centered = pose * Translation(centerOfMass_);
    rigid.setCenterOfMassTransform(centered);
    // Bullet derives a kinematic body's velocity from the change since this transform. Setting
    // both alike keeps a teleport from counting as a very fast move that would fling other bodies
    // away.
    rigid.setInterpolationWorldTransform(centered);
}

void Body::Moved() {
    World::Get().dynamics.updateSingleAabb(&rigid);
    for (Fixture* trigger : triggers_) trigger->MoveSensor();
}

btTransform& Body::Destination() {
    // Starts from the present pose, so that moving only the position keeps the rotation, and the
    // other way round.
    if (!destination_) destination_ = ObjectPose();
    return *destination_;
}

void Body::BeginStep(btScalar seconds) {
    previous_ = current_;
    if (destination_) {
        // Bullet works out a kinematic body's velocity from the pose that this replaces.
        rigid.setCenterOfMassTransform(*std::exchange(destination_, std::nullopt) * Translation(centerOfMass_));
        rigid.activate(true);
    }
    poseBeforeStep_ = ObjectPose();
    if (!Dynamic()) return;
    // A drag of 2 over a step of 0.01 s leaves 0.98 of the velocity. The lower limit of 0 keeps a
    // large drag from reversing the motion.
    rigid.setLinearVelocity(rigid.getLinearVelocity() * std::max(1 - owner.Drag() * seconds, 0.0));
    rigid.setAngularVelocity(rigid.getAngularVelocity() * std::max(1 - owner.AngularDrag() * seconds, 0.0));
    motionBeforeStep_ = {rigid.getLinearVelocity(), rigid.getAngularVelocity()};
}

btVector3 Body::VelocityBeforeStep(const btVector3& point) const {
    const btVector3 arm = point - rigid.getCenterOfMassPosition();
    // By the time contacts are collected, the solver has already changed a dynamic body's
    // velocities, so the ones noted in BeginStep are used. Contacts do not change a kinematic
    // body's.
    return Dynamic() ? motionBeforeStep_.linear + motionBeforeStep_.angular.cross(arm)
                     : rigid.getVelocityInLocalPoint(arm);
}

Motion Body::FreeMotion() const {
    const btScalar step = Time::kFixedStep;
    return {rigid.getLinearVelocity() + (rigid.getGravity() + rigid.getTotalForce() * rigid.getInvMass()) * step,
            rigid.getAngularVelocity() + rigid.getInvInertiaTensorWorld() * rigid.getTotalTorque() * step};
}

void Body::EndStep() {
    // What the solver added beyond free flight. Support follows it by a tenth each step: a steady
    // push of 0.2 m/s shows as 0.02 after the first step and 0.038 after the second. A linear push
    // above kBlow resets both parts to zero.
    const Motion pushed{rigid.getLinearVelocity() - expected_.linear, rigid.getAngularVelocity() - expected_.angular};
    support_ = pushed.linear.length() > kBlow ? Motion{}
                                              : Motion{support_.linear.lerp(pushed.linear, kSupportSmoothing),
                                                       support_.angular.lerp(pushed.angular, kSupportSmoothing)};
    const btTransform pose = ObjectPose();
    current_ = {ToEngine(pose.getOrigin()), ToEngine(pose.getRotation())};
    // A body at rest skips the update of its bounds and of its triggers in the sensor tree.
    if (!Same(current_, previous_)) Moved();
}

void Body::Show(float fraction) {
    Pose pose = current_;
    if (fraction < 1.f && !Same(previous_, current_))
        pose = {Lerp(previous_.position, pose.position, fraction), Lerp(previous_.rotation, pose.rotation, fraction)};
    // One that hangs below another body has just been dragged along with it.
    if (Same(pose, shown_) && (depth == 0 || !Dynamic())) return;
    shown_ = pose;
    owner.transform().SetPose(pose);
}

}  // namespace engine::detail
