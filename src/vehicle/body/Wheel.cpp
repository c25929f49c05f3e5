/*
 * Runs one wheel in two rhythms that share the measured state. The fixed step reads the collider,
 * works out ground, slip, compression and heat, then writes friction, brake torque and anti-roll
 * force back, so measuring has to come first. The frame update eases the visible wheel towards the
 * position left by the last step. Motor torque and steering go straight to the collider, while a
 * brake request waits in brakeTorque_ for the next step. Death detaches the view; restoring undoes
 * that with the parent and rotations remembered at creation.
 */
#include "vehicle/body/Wheel.h"

#include "engine/core/Log.h"
#include "vehicle/body/VehicleController.h"
#include "vehicle/ground/GroundDetection.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kTemperatureChangeSpeed = 0.1f;  ///< per second
constexpr float kSpinningSideGrip = 0.3f;        ///< what is left of the side grip in full wheelspin
constexpr float kAntiRollGain = 3.f;
constexpr float kViewSmoothing = 0.3f;  ///< per frame
constexpr float kDegreesPerRpmSecond = 6.28f;

}  // namespace

WheelCollider& Wheel::WheelCollider() const {
    if (!collider_) collider_ = object().Get<engine::WheelCollider>();
    return *collider_;
}

void Wheel::OnCreate() {
    vehicle_ = object().GetInParent<VehicleController>();
    if (!vehicle_) {
        Log::Error("[Wheel] Parents without CarController");
        return Destroy(Ref<Component>(this));
    }
    InitialPos = transform().LocalPosition();
    InitDamageObject();
    for (Transform* child : WheelView->Children()) viewChilds_.push_back({child, child->LocalRotation()});
    initialParent_ = WheelView->Parent();
    ground_ = GroundDetection::GetDefaultGroundConfig();
    vehicle_->AfterResetVehicleAction.Connect(this, &Wheel::OnResetAction);
    localPosition_ = WheelCollider().WorldPose().position - transform().Position();
    // Compression() reads localPosition_, so this has to follow the line above. Equal values make
    // SuspensionPosDiff() start at 0.
    suspensionPos_ = prevSuspensionPos_ = Compression();
}

void Wheel::SetMotorTorque(float motorTorque, bool forceSetTroque) {
    if (DriveWheel || forceSetTroque) WheelCollider().motorTorque = motorTorque;
}

void Wheel::SetSteerAngle(float steerAngle) {
    if (IsSteeringWheel()) WheelCollider().steerAngle = SteerPercent * steerAngle;
}

void Wheel::FixedUpdate() {
    localPosition_ = transform().InverseTransformPoint(WheelCollider().WorldPose().position);
    // Starts from the default in each step, so a wheel that has left a special surface doesn't
    // keep its grip.
    ground_ = GroundDetection::GetDefaultGroundConfig();
    if (const auto& hit = WheelCollider().GroundHit()) {
        MeasureContact(*hit);
    } else {
        // In the air the slip drops to zero at once instead of fading, and the suspension counts
        // as fully extended. hit_ keeps the last contact.
        slip_ = {};
        suspensionPos_ = prevSuspensionPos_ = 0.f;
    }
    const float heat = HasForwardSlip() || HasSideSlip() ? 1.f : 0.f;
    temperature_ = MoveTowards(temperature_, heat, kTemperatureChangeSpeed * Time::kFixedStep);

    ApplyStiffness();
    ApplyBrake();
    ApplyAntiRoll();
}

void Wheel::MeasureContact(const WheelHit& hit) {
    hit_ = hit;
    // Averaging with the previous value damps jitter: a steady slip of 0.8 starting from 0 reads
    // 0.4, 0.6, 0.7.
    slip_.forward = (slip_.forward + std::abs(hit.forwardSlip)) * 0.5f;
    slip_.sideways = (slip_.sideways + std::abs(hit.sidewaysSlip)) * 0.5f;
    slip_.forwardNormalized = slip_.forward / WheelCollider().forwardFriction.extremumSlip;
    slip_.sidewaysNormalized = slip_.sideways / WheelCollider().sidewaysFriction.extremumSlip;
    slip_.normalized = std::max(slip_.forwardNormalized, slip_.sidewaysNormalized);

    if (const auto entity = hit.collider ? GroundDetection::GetGroundEntity(hit.collider->object()) : nullptr)
        ground_ = entity->GetGroundConfig(hit.point);
    prevSuspensionPos_ = std::exchange(suspensionPos_, Compression());
}

float Wheel::Compression() const {
    const engine::WheelCollider& collider = WheelCollider();
    // 0 when the wheel hangs a full suspensionDistance below the centre, 1 when it is at the
    // centre. With the centre at 0 and a distance of 0.2, a wheel at -0.05 gives 0.75.
    return InverseLerp(collider.center.y - collider.suspensionDistance, collider.center.y, localPosition_.y);
}

void Wheel::ApplyStiffness() {
    WheelCollider().forwardFriction.stiffness = GroundStiffness();
    // Wheelspin costs side grip: at a normalized forward slip of 1 the factor is 1, at 1.5 it is
    // 0.65, at 2 it is kSpinningSideGrip.
    WheelCollider().sidewaysFriction.stiffness =
        GroundStiffness() * Lerp(kSpinningSideGrip, 1.f, 2.f - slip_.forwardNormalized);
}

void Wheel::ApplyBrake() {
    float& applied = WheelCollider().brakeTorque;
    // Braking builds up gradually, release is immediate. With BrakeSpeed 2 and a step of 0.02 s,
    // each step closes 4% of the gap: a request of 1000 gives 40, then 78.4.
    applied = brakeTorque_ > applied ? Lerp(applied, brakeTorque_, BrakeSpeed * Time::kFixedStep) : brakeTorque_;
}

void Wheel::ApplyAntiRoll() {
    if (!IsGrounded() || !AntiRollWheel) return;
    Rigidbody& body = vehicle_->RB();
    // Pushes up on the more compressed side and down on the other. Compressions of 0.7 here and
    // 0.5 there, with AntiRollBar 1 and a mass of 1000, give 600 upwards.
    const float force = (suspensionPos_ - AntiRollWheel->SuspensionPos()) * AntiRollBar * kAntiRollGain * body.Mass();
    body.AddForceAtPosition(transform().Up() * force, transform().Position());
}

void Wheel::OnResetAction() {
    // MeasureContact averages in the old slip, which would otherwise carry over into the first
    // steps after the reset.
    slip_.forward = slip_.sideways = slip_.normalized = 0.f;
    ground_ = GroundDetection::GetDefaultGroundConfig();
}

void Wheel::LateUpdate() {
    if (!vehicle_->VehicleIsVisible()) return;
    PlaceView(Lerp(WheelView->LocalPosition(), localPosition_, kViewSmoothing));
    const float lean = SuspensionTilt() + (transform().LocalPosition().x > 0.f ? -camber : camber);
    // The product acts from right to left: the wheel spins about its own axle, is then steered,
    // and leans last.
    const Quat orientation = AngleAxis(lean, kForward) * AngleAxis(WheelCollider().steerAngle, kUp);
    WheelView->SetLocalRotation(orientation * AdvanceSpin());
    if (WheelHub) WheelHub->SetLocalRotation(orientation);
}

void Wheel::ForceUpdateWheel() {
    localPosition_ = transform().InverseTransformPoint(WheelCollider().WorldPose().position);
    if (IsDead()) return;  // the view is lying in the road somewhere
    PlaceView(localPosition_);
    AdvanceSpin();
}

void Wheel::PlaceView(Vec3 localPosition) {
    WheelView->SetLocalPosition(localPosition);
    if (WheelHub) WheelHub->SetLocalPosition(localPosition + kRight * brakeDepthOffset);
}

Quat Wheel::AdvanceSpin() {
    rotateAngle_ = Repeat(rotateAngle_ + RPM() * Time::Delta() * kDegreesPerRpmSecond, 360.f);
    return AngleAxis(rotateAngle_, kRight);
}

float Wheel::SuspensionTilt() const {
    const float x = transform().LocalPosition().x;
    if (!DependentSuspension || !AntiRollWheel) return (suspensionPos_ - 0.5f) * MaxSuspensionWheelAngle * Sign(x);
    const float side = Sign(x - AntiRollWheel->transform().LocalPosition().x);
    // For the partner both the difference and the side change sign, so with equal settings the two
    // wheels lean alike. An angle of 10 with 0.8 against 0.4 gives 2 degrees when the higher value
    // has the larger x.
    return MaxSuspensionWheelAngle * (suspensionPos_ - AntiRollWheel->SuspensionPos()) * side * 0.5f;
}

void Wheel::SetDamage(float damage) {
    damage = GetClampedDamage(damage);
    MoveableDO::SetDamage(damage);
    // With an angle of 5 and a health of 100, a damage of 20 buckles by 1 degree. It multiplies
    // onto the current rotation, so hits add up until RestoreObject puts the stored rotations
    // back.
    const Quat buckle = AngleAxis(MaxVisualDamageAngle * damage / InitHealth(), kUp);
    for (const ViewChild& child : viewChilds_)
        if (child.transform) child.transform->SetLocalRotation(child.transform->LocalRotation() * buckle);
}

void Wheel::DoDeath() {
    slip_ = {};
    hit_ = {};
    SetEnabled(false);
    WheelCollider().SetEnabled(false);
    WheelView->SetParent({});
    if (const auto collider = WheelView->object().GetInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(true);
    // The guard keeps a repeated death from adding a second body.
    if (!looseBody_) looseBody_ = WheelView->object().Add<Rigidbody>(Rigidbody::Settings{.mass = WheelCollider().mass});
}

void Wheel::RestoreObject() {
    MoveableDO::RestoreObject();
    for (const ViewChild& child : viewChilds_)
        if (child.transform) child.transform->SetLocalRotation(child.initialRotation);
    SetEnabled(true);
    WheelCollider().SetEnabled(true);
    if (const auto collider = WheelView->object().GetInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(false);
    if (looseBody_) looseBody_->SetEnabled(false);
    Destroy(std::exchange(looseBody_, nullptr));
    WheelView->SetParent(initialParent_);
}

}  // namespace Vantor
