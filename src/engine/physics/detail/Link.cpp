/*
 * Keeps a Bullet six-axis constraint in step with an enabled joint. A link registers with the
 * World when made, and BeginStep ties the constraint once both bodies exist, then passes on the
 * joint's frames, limits and springs. BeginStep has to come before the solver and BreakOverloaded
 * after it, because the first clears the load that the solver writes and the second reads it.
 */
#include "engine/physics/detail/Link.h"

#include "engine/physics/detail/World.h"

namespace engine::detail {
namespace {

constexpr int kJointIterations = 20;

/// The joint's x, y and z in its object's axes.
btMatrix3x3 AxesOf(Vec3 axis) {
    // A zero axis has no direction to normalise, so it falls back to kRight.
    const Vec3 x = axis == kZero ? kRight : Normalized(axis);
    // `y` is up, flattened onto the plane across `x`. Within about 8 degrees of vertical hardly
    // anything of up would remain, so forward is used: an axis of (0, 1, 0) takes that branch.
    const Vec3 y = Normalized(ProjectOnPlane(std::abs(x.y) > 0.99f ? kForward : kUp, x));
    // Bullet's constructor takes rows, and the transpose makes x, y and z the columns.
    return btMatrix3x3(ToBullet(x), ToBullet(y), ToBullet(Cross(x, y))).transpose();
}

btVector3 FromCenterOfMass(const Body& body, Vec3 anchor) {
    // Bullet measures constraint frames from a body's centre of mass, not from its object's
    // origin.
    return ToBullet(anchor * body.owner.transform().WorldScale()) - body.CenterOfMass();
}

}  // namespace

Link::Link(Joint& joint) : joint_(joint) {
    World::Get().links.push_back(this);
}

Link::~Link() {
    // The dynamics world holds a plain pointer to the constraint, which must be taken out before
    // it is freed.
    Untie();
    std::erase(World::Get().links, this);
}

void Link::Tie(Body& own, Body& other) {
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(own.rigid, other.rigid, btTransform::getIdentity(),
                                                                   btTransform::getIdentity());
    // Bullet keeps this address and writes the load there, so a tied link must stay where it is in
    // memory.
    constraint_->setJointFeedback(&load_);
    constraint_->setOverrideNumSolverIterations(kJointIterations);
    World::Get().dynamics.addConstraint(constraint_.get(), !joint_.enableCollision);
    World::Get().ForgetPairs(own.rigid);
    own.rigid.activate();
}

void Link::Untie() {
    if (!constraint_) return;
    constraint_->getRigidBodyA().activate();
    World::Get().dynamics.removeConstraint(constraint_.get());
    constraint_.reset();
}

void Link::Release(const Body& body) {
    // The constraint refers to both bodies, so it may outlive neither. The link itself stays
    // registered, and BeginStep ties it again once both are back.
    if (constraint_ && (&constraint_->getRigidBodyA() == &body.rigid || &constraint_->getRigidBodyB() == &body.rigid))
        Untie();
}

void Link::BeginStep() {
    if (!constraint_) {
        const Ref<Rigidbody> own = joint_.object().Get<Rigidbody>(), other = joint_.ConnectedBody();
        if (!own || !other || !own->body() || !other->body()) return;
        Tie(*own->body(), *other->body());
    }
    // Set in every step, since either centre of mass may have moved.
    const btMatrix3x3 axes = AxesOf(joint_.axis);
    // The second frame includes the rest rotation, so the joint's angles are zero when the bodies
    // stand at that rotation to each other.
    constraint_->setFrames(
        btTransform(axes, FromCenterOfMass(*Body::Of(constraint_->getRigidBodyA()), joint_.anchor)),
        btTransform(btMatrix3x3(ToBullet(joint_.RestRotation())) * axes,
                    FromCenterOfMass(*Body::Of(constraint_->getRigidBodyB()), joint_.connectedAnchor)));

    const Joint::Freedoms freedoms = joint_.CurrentFreedoms();
    // Bullet numbers the linear axes 0 to 2 and the angular ones 3 to 5. Angles come in degrees,
    // so a limit of 90 is passed on as about 1.571.
    for (int i = 0; i < 3; ++i) {
        Hold(i, freedoms.linear[i], 1);
        Hold(i + 3, freedoms.angular[i], kDegToRad);
    }
    // A sleeping constraint is not solved, and would otherwise still show the load of an earlier
    // step.
    load_.m_appliedForceBodyA = load_.m_appliedTorqueBodyA = load_.m_appliedForceBodyB = load_.m_appliedTorqueBodyB =
        kNothing;
}

void Link::Hold(int index, const Joint::Freedom& freedom, btScalar unit) {
    // To Bullet, equal limits lock an axis and a low above the high frees it.
    constraint_->setLimit(index, freedom.low * unit, freedom.high * unit);
    constraint_->setBounce(index, freedom.bounciness);
    constraint_->enableSpring(index, freedom.spring > 0 || freedom.damper > 0);
    constraint_->setStiffness(index, freedom.spring);
    constraint_->setDamping(index, freedom.damper);
    constraint_->setEquilibriumPoint(index, freedom.target * unit);
    if (freedom.limitSpring <= 0) return;
    // The error reduction and the softness at which a limit acts as this spring and damper, integrated implicitly.
    const btScalar stiffness = btScalar(freedom.limitSpring) * Time::kFixedStep;
    // If stiffness times step is 2 and the damper is 2, the reduction is 0.5 and the softness
    // 0.25. Without a damper the reduction is 1, the whole error in one step.
    constraint_->setParam(BT_CONSTRAINT_STOP_ERP, stiffness / (stiffness + freedom.limitDamper), index);
    constraint_->setParam(BT_CONSTRAINT_STOP_CFM, 1 / (stiffness + freedom.limitDamper), index);
}

void Link::BreakOverloaded(const std::vector<Link*>& links) {
    // Gathered first and broken afterwards, because disabling a joint or a handler's reaction can
    // change the list of links.
    std::vector<std::pair<Ref<Joint>, float>> broken;
    for (const Link* link : links) {
        if (!link->constraint_) continue;
        const btVector3& force = link->load_.m_appliedForceBodyA;
        const btVector3 arm = link->constraint_->getCalculatedTransformA().getOrigin() -
                              link->constraint_->getRigidBodyA().getCenterOfMassPosition();
        // Bullet's torque is about the centre of mass. A force of 10 across an arm of 2 adds 20
        // there, which is taken off so that only the torque at the joint itself is compared.
        const btVector3 torque = link->load_.m_appliedTorqueBodyA - arm.cross(force);
        if (force.length() > link->joint_.breakForce || torque.length() > link->joint_.breakTorque)
            broken.emplace_back(link->joint_, float(force.length()));
    }
    for (const auto& [joint, force] : broken) {
        joint->SetEnabled(false);
        Notify(joint->object(), Notice::JointBreak,
               [force = force](Component& component) { component.OnJointBreak(force); });
        Destroy(Ref<Component>(joint));
    }
}

}  // namespace engine::detail
