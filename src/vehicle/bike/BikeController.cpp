/*
 * Keeps a two-wheeler upright by setting its roll rate directly each physics step, on top of what
 * the base car controller does. A step measures the change in velocity, ends in a crash if that is
 * too great, and otherwise applies the rider's weight shift, reversing and balancing in that
 * order. After a crash, or with a dead wheel, balancing stops and the bike is free to fall.
 * LateUpdate only poses the visible handlebar and forks.
 */
#include "vehicle/bike/BikeController.h"

#include "vehicle/body/Wheel.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kFullLeanSlip = 5.f;         ///< degrees of slip angle
constexpr float kReverseAcceleration = 5.f;  ///< m/s²
constexpr float kReverseNudge = -0.001f;     ///< N·m
constexpr float kForkSmoothing = 0.5f;       ///< per frame

}  // namespace

void BikeController::OnCreate() {
    CarController::OnCreate();
    // The added parent gives the fork a frame that does not turn with it, in which LateUpdate can
    // measure the axle.
    if (!RearForkParent) {
        RearForkParent = RearFork->Parent()
                             ->object()
                             .AddChild(RearFork->object().Name() + "_Parent", RearFork->LocalPosition())
                             .transform();
        RearFork->SetParent(RearForkParent);
    }
    handlebarAwakeRotation_ = Handlebar->LocalRotation();
    frontForkAwakePosition_ = FrontFork->LocalPosition();
    // The pitch is negated so that it counters the pitch of the look rotation LateUpdate
    // multiplies by it.
    const Vec3 angles = EulerAngles(LookRotation(-RearFork->InverseTransformPoint(RearWheel().transform().Position())));
    rearForkAwakeLockRotation_ = Euler(-angles.x, angles.y, angles.z);
}

void BikeController::FixedUpdate() {
    CarController::FixedUpdate();
    const Vec3 velocity = transform().InverseTransformDirection(RB().Velocity());
    // Also stores the new velocity, and does so before the early return, so the history stays
    // current while crashed. The result is the change over one step in the bike's own axes.
    const Vec3 jolt = velocity - std::exchange(prevVelocity_, velocity);
    if (inCrash_ || FrontWheel().IsDead() || RearWheel().IsDead()) return;
    // The limit is compared with a squared length: a change of 6 m/s counts as 36. Rolling
    // backwards too fast on the ground is a crash as well.
    if (SqrLength(jolt) > Bike.MaxSqrGForceForCrash ||
        (VehicleIsGrounded() && velocity.z < -Bike.MaxReverseSpeedForCrash))
        return Crash();

    if (CarControl) ObeyRider();
    if (CurrentGear() == kReverse) PaddleBackwards(velocity);
    Balance();
}

// Puts the centre of mass back, undoing any rider lean. The crashed state lasts until
// ResetVehicle.
void BikeController::Crash() {
    inCrash_ = true;
    OnCrashAction();
    BlockControl = true;
    RB().SetCenterOfMass(COM->LocalPosition());
}

float BikeController::Roll() const {
    // Off the ground the reference is world up; on it, the sum of the contact normals. The sum
    // needs no scaling because only its direction is used.
    Vec3 ground = VehicleIsGrounded() ? kZero : kUp;
    for (const Ref<Wheel>& wheel : Wheels)
        if (wheel->IsGrounded()) ground += wheel->GetHit().normal;
    // Pitch is no lean: measured against the ground itself, a nose-up jump would read as one.
    return SignedAngle(ProjectOnPlane(ground, transform().Forward()), transform().Up(), transform().Forward());
}

void BikeController::ObeyRider() {
    const float pitch = CarControl->Pitch();
    // Yaw control needs only the front wheel off the ground, so it works in a wheelie too, while
    // pitch control waits for the whole vehicle to be airborne.
    additionalYawAngular_ =
        FrontWheel().IsGrounded() ? 0.f : Bike.MaxYawAngularInAir * kStep * CarControl->Horizontal();
    additionalPitchAngular_ = VehicleIsGrounded() ? 0.f : Bike.MaxPitchAngularInAir * kStep * pitch;
    if (!VehicleIsGrounded()) return;

    // The further the bike has tipped the rider's way, the less the rider leans.
    const float noseUp = (FrontWheel().transform().Position().y - RearWheel().transform().Position().y) /
                         Bike.MaxHeightDiffWheelsForChangeCom;
    // Starts from COM every step, so leans do not add up and neutral pitch returns to the middle.
    Vec3 center = COM->LocalPosition();
    // On level ground the lean is complete. With the front 0.2 metres lower and a maximum
    // difference of 0.4, noseUp is -0.5 and the centre moves only halfway.
    if (pitch > 0.f) center = Lerp(FrontComPosition->LocalPosition(), center, -noseUp);
    if (pitch < 0.f) center = Lerp(RearComPosition->LocalPosition(), center, noseUp);
    RB().SetCenterOfMass(center);
}

void BikeController::PaddleBackwards(Vec3 localVelocity) {
    // The motion comes from the velocity set below; the motor gets just a tiny backward torque
    // while the wheel stands still, and none once it turns.
    RearWheel().SetMotorTorque(RearWheel().RPM() == 0.f ? kReverseNudge : 0.f);
    const float effort = CarControl ? CarControl->BrakeReverse() : 0.f;
    // Changes only the forward component, leaving sideways slip and falling as they were. With no
    // brake input the target is zero, so the bike slows to a stop.
    localVelocity.z = MoveTowards(localVelocity.z, -Bike.TargetReverseSpeed * effort, kReverseAcceleration * kStep);
    RB().SetVelocity(transform().TransformDirection(localVelocity));
}

void BikeController::Balance() {
    const float roll = Roll();
    // On the ground the lean follows the slip angle, full at 5 degrees; with the front wheel up it
    // follows the steering input.
    const float lean =
        FrontWheel().IsGrounded() ? Clamp(VelocityAngle() / kFullLeanSlip, -1.f, 1.f) : -HorizontalControl();
    // If the curve gives 40 degrees at this speed, a lean of 0.5 and a roll of 10 leave an error
    // of 10.
    const float error = Bike.SpeedRollAngle.Evaluate(CurrentSpeed()) * lean - roll;

    Vec3 spin = transform().InverseTransformDirection(RB().AngularVelocity());
    // Roll rate is replaced outright, so earlier roll spin does not carry over. Pitch and yaw are
    // added, as small per-step increments, with yaw about world up.
    spin.z = Bike.RollAngualrLimit.Evaluate(std::abs(error)) * Sign(error);
    spin.x += additionalPitchAngular_;
    RB().SetAngularVelocity(transform().TransformDirection(spin) + kUp * additionalYawAngular_);

    // A leaning tyre rolls on its shoulder.
    for (const Ref<Wheel>& wheel : Wheels) {
        Vec3 position = wheel->transform().LocalPosition();
        // A roll of 45 degrees shifts the wheel by half of WheelOffsetInMaxRoll; from 90 on the
        // shift is complete.
        position.x = Bike.WheelOffsetInMaxRoll * -Clamp(roll / 90.f, -1.f, 1.f);
        wheel->transform().SetLocalPosition(position);
    }
}

void BikeController::LateUpdate() {
    if (!VehicleIsVisible()) return;
    Handlebar->SetLocalRotation(handlebarAwakeRotation_ * AngleAxis(CurrentSteerAngle(), kUp));
    if (!FrontWheel().IsDead()) {
        const Vec3 travel =
            FrontWheel().transform().InverseTransformPoint(FrontWheel().WheelCollider().WorldPose().position);
        FrontFork->SetLocalPosition(Lerp(FrontFork->LocalPosition(), travel + frontForkAwakePosition_, kForkSmoothing));
    }
    if (!RearWheel().IsDead()) {
        // Measured in the parent's frame, so the fork's own rotation does not feed back into it.
        // Sideways offset is dropped below, which leaves the fork only swinging up and down.
        const Vec3 axle = RearForkParent->InverseTransformPoint(RearWheel().WheelCollider().WorldPose().position);
        RearFork->SetLocalRotation(Lerp(RearFork->LocalRotation(),
                                        rearForkAwakeLockRotation_ * LookRotation({0.f, -axle.y, -axle.z}),
                                        kForkSmoothing));
    }
}

void BikeController::ResetVehicle() {
    CarController::ResetVehicle();
    inCrash_ = BlockControl = false;
    // Otherwise the next step would compare the velocity from before the reset with the one after
    // it, and could read the difference as a new crash.
    prevVelocity_ = kZero;
}

}  // namespace Vantor
