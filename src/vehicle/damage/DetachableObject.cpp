/*
 * Takes a body panel from attached through loose to detached, and back again on RestoreObject.
 * Start records the parent, pose and collider states that the later steps depend on. Enough damage
 * gives the panel its own rigidbody and, if there is a vehicle body and a joint to choose, a
 * hinge. Update then watches for wind, drag or a lost hinge and calls Detach, as does a breaking
 * joint. While the panel is loose but not yet detached, its collisions are passed on to the
 * vehicle.
 */
#include "vehicle/damage/DetachableObject.h"

#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/body/VehicleController.h"
#include "vehicle/common/Extentions.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/damage/VehicleDamageController.h"

namespace Vantor {

using namespace engine;

namespace {

/// Metres that the hinge may be dragged from its place.
constexpr float kTearDistance = 0.5f;

/// Destruction waits for the end of the frame, but the simulation must lose it now.
void Remove(Ref<Component> component) {
    if (component) component->SetEnabled(false);
    Destroy(component);
}

}  // namespace

void DetachableObject::Start() {
    destroyableChilds_ = object().GetAllInChildren<DamageableObject>();
    // Inactive colliders are included and each one's own state is kept, so that a restore does not
    // switch on one that began switched off.
    for (const Ref<Collider>& collider : object().GetAllInChildren<Collider>(Inactive::Include))
        colliders_.push_back({collider, collider->Enabled()});
    // The topmost body is the vehicle's own; a nearer one could belong to another part that has
    // come loose.
    parentBody_ = TransformExtensions::GetTopmostParentComponent<Rigidbody>(transform());
    damageController_ = object().GetInParent<VehicleDamageController>();
    if (damageController_) vehicle_ = damageController_->object().Get<VehicleController>();
    initialPose_ = {transform().LocalPosition(), transform().LocalRotation()};
    initialParent_ = transform().Parent();
    body_ = object().Get<Rigidbody>();
    looseHealth_ = LooseForce;
    started_ = true;
    if (LooseForce == 0.f) SetAsLoose();
}

void DetachableObject::SetDamageForce(float force) {
    // A negative LooseForce has to stop here, or the health test below would count it as used up
    // at the first blow. Blows before Start are ignored because looseHealth_ is not filled yet.
    if (!started_ || loose_ || LooseForce <= 0.f) return;
    if (UseLoseHealth) looseHealth_ -= force;
    // With LooseForce 100, blows of 40 and 70 leave 60 and then -10, so the second loosens the
    // panel. Without UseLoseHealth neither would, as each is below 100.
    if (UseLoseHealth ? looseHealth_ <= 0.f : force >= LooseForce) SetAsLoose();
}

void DetachableObject::SetAsLoose() {
    if (std::exchange(loose_, true)) return;
    if (!body_) body_ = object().Add<Rigidbody>();
    body_->SetMass(Mass);
    body_->SetDrag(Drag);
    body_->SetAngularDrag(AngularDrag);
    // A panel whose colliders are off would otherwise have all its weight at its origin, which may be the hinge.
    if (const auto view = object().Get<MeshRenderer>(); view && view->mesh)
        body_->SetCenterOfMass(view->mesh->bounds.Center());
    if (DisableCollidersBeetwenLoseAndDetach) SwitchColliders(false);

    if (parentBody_) {
        parentBody_->SetMass(parentBody_->Mass() - Mass);
        // The new body takes over the vehicle's motion at this point, spin included; otherwise it
        // would start from rest and be jerked along.
        body_->SetVelocity(parentBody_->PointVelocity(transform().Position()));
        body_->SetAngularVelocity(parentBody_->AngularVelocity());
        if (!Joints.empty()) HangOnHinge();
    } else {
        transform().SetParent({});
    }
    OnLoseAction();
}

void DetachableObject::HangOnHinge() {
    chosenJoint_ = Random::Shared().Pick(Joints);
    hinge_ = object().Add<HingeJoint>();
    hinge_->Connect(*parentBody_);
    hinge_->anchor = chosenJoint_.hingeAnchor;
    hinge_->axis = chosenJoint_.hingeAxis;
    hinge_->connectedAnchor = initialPose_.position + chosenJoint_.hingeAnchor;
    hinge_->useLimits = chosenJoint_.useLimits;
    hinge_->limits = {chosenJoint_.minLimit, chosenJoint_.maxLimit, chosenJoint_.bounciness};
    hinge_->useSpring = chosenJoint_.useSpring;
    hinge_->spring = {chosenJoint_.springForce, chosenJoint_.springDamper, chosenJoint_.springTargetPosition};
    hinge_->breakForce = BreakForce;
    // Kept in the parent's space, so that TornOff measures only movement relative to the parent
    // and not the distance driven.
    if (const Ref<Transform> parent = transform().Parent())
        onStartJointPos_ = parent->InverseTransformPoint(transform().TransformPoint(hinge_->anchor));
}

void DetachableObject::Update() {
    if (!loose_) return;
    // Runs once per loosening, at the first Update after it. Parts may have been destroyed since
    // Start, hence the check on each.
    if (!std::exchange(childsIsDestroyed_, true)) {
        for (const Ref<DamageableObject>& part : destroyableChilds_)
            if (part) part->Kill();
    }
    const bool blownOff = hinge_ && vehicle_ && chosenJoint_.UseDetachSpeed && FlapInTheWind();
    if (blownOff || TornOff()) Detach();
}

bool DetachableObject::TornOff() const {
    // A panel that came loose without a hinge therefore detaches at its next Update.
    if (!hinge_) return true;
    const Ref<Transform> parent = transform().Parent();
    return parent && Distance(parent->TransformPoint(onStartJointPos_), transform().TransformPoint(hinge_->anchor)) >
                         kTearDistance;
}

bool DetachableObject::FlapInTheWind() {
    const PartJoint& joint = chosenJoint_;
    const float speed = vehicle_->CurrentSpeed();
    // The product is negative only when the two directions have opposite signs, so a carDirection
    // of 0 is caught whichever way the vehicle moves.
    const bool caught = joint.carDirection * vehicle_->VehicleDirection() >= 0;
    // The spring force moves from springForce at standstill to springForceMaxSpeed at
    // maxDetachSpeed; at half that speed it is midway between them.
    hinge_->spring.spring =
        Lerp(joint.springForce, joint.springForceMaxSpeed, InverseLerp(0.f, joint.maxDetachSpeed, speed));
    hinge_->spring.targetPosition = caught ? joint.springTargetPositionMaxSpeed : joint.springTargetPosition;
    hinge_->useSpring = true;

    const bool tooFast = caught && speed > joint.maxDetachSpeed;
    // Only unbroken time counts: with a DetachTime of 2, 1.5 seconds above the limit are lost as
    // soon as the speed drops back to it.
    detachTimer_ = tooFast ? detachTimer_ + Time::Delta() : 0.f;
    return tooFast && detachTimer_ >= joint.DetachTime;
}

void DetachableObject::OnJointBreak(float) {
    Detach();
}

void DetachableObject::Detach() {
    // Stops further updates, in which the missing hinge would count as torn off and detach the
    // panel again.
    SetEnabled(false);
    detached_ = true;
    if (hinge_) {
        Remove(std::exchange(hinge_, nullptr));
        // A panel torn off its hinge at 20 m/s goes on at 10 and so drops behind the vehicle.
        body_->SetVelocity(body_->Velocity() * 0.5f);
    }
    // Ends the collision pause that SetAsLoose may have begun. This switches on every recorded
    // collider; only RestoreObject brings back their separate states.
    SwitchColliders(true);
    transform().SetParent({});
    OnDetachAction();
}

void DetachableObject::SwitchColliders(bool on) {
    for (const ColliderState& state : colliders_)
        if (state.collider) state.collider->SetEnabled(on);
}

void DetachableObject::OnCollisionEnter(const Collision& collision) {
    if (!loose_ || detached_) return;
    if (damageController_) damageController_->OnCollisionEnter(collision);
    if (vehicle_) vehicle_->OnCollisionEnter(collision);
}

void DetachableObject::RestoreObject() {
    if (!started_) return;
    Remove(std::exchange(hinge_, nullptr));
    // A panel that is loose from the start keeps its body, which SetAsLoose takes up again below.
    if (LooseForce > 0.f) Remove(std::exchange(body_, nullptr));
    SetEnabled(true);
    loose_ = childsIsDestroyed_ = detached_ = false;
    detachTimer_ = 0.f;
    // The parent comes before the pose, because the recorded pose is local to that parent.
    transform().SetParent(initialParent_);
    for (const ColliderState& state : colliders_)
        if (state.collider) state.collider->SetEnabled(state.enabled);
    transform().SetLocalPose(initialPose_.position, initialPose_.rotation);
    looseHealth_ = LooseForce;
    // loose_ has been reset above, without which this call would return at once.
    if (LooseForce == 0.f) SetAsLoose();
}

void DetachableObject::OnCreate() {
    if (Gizmos::Enabled()) Gizmos::OnDraw.Connect(this, &DetachableObject::DrawGizmos);
}

void DetachableObject::DrawGizmos() {
    constexpr Color kHinge{1.f, 0.92156863f, 0.015686275f}, kCheckPoint{0.f, 1.f, 0.f};
    for (const Vec3& point : DamageCheckPoints)
        Gizmos::WireSphere(transform().TransformPoint(point), 0.05f, kCheckPoint);
    // A panel that can never come loose shows its check points but no hinges.
    if (LooseForce < 0.f) return;
    for (const PartJoint& joint : Joints) {
        const Vec3 anchor = transform().TransformPoint(joint.hingeAnchor);
        Gizmos::WireSphere(anchor, 0.02f, kHinge);
        Gizmos::Line(anchor, anchor + transform().TransformDirection(Normalized(joint.hingeAxis)) * 0.2f, kHinge);
    }
}

}  // namespace Vantor
