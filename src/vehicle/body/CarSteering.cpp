/*
 * Turns the driver's input into one angle for all steered wheels and adjusts the body's yaw rate
 * in slides and burnouts. Each step first corrects the yaw, then builds a target from
 * counter-steer and input, and moves the angle towards it at a rate read from curves. It relies on
 * the slip angle and speed refreshed earlier in the same step. The cabin's steering wheel follows
 * separately, every frame.
 */
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kBurnoutSpinGain = 5.f;
constexpr float kFullDriftAngle = 60.f, kSpunOutAngle = 150.f;
constexpr float kDriftLimiterRate = 10.f;  ///< per second
constexpr float kSteerWheelRate = 1.5f;    ///< per second

int CountGrounded(const std::vector<Ref<Wheel>>& wheels) {
    return int(std::ranges::count_if(wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); }));
}

}  // namespace

float CarController::HorizontalControl() const {
    return Driver() ? Driver()->Horizontal() : 0.f;
}

void CarController::StepSteering() {
    const float slide = VelocityAngle(), lock = Steer.MaxSteerAngle;
    // Help needs a forward gear, enough speed and a slip angle that is neither negligible nor
    // close to a spin.
    const bool helping = std::abs(slide) > 0.001f && std::abs(slide) < Steer.MaxVelocityAngleForHelp &&
                         CurrentSpeed() > Steer.MinSpeedForHelp && gear_ > kNeutral;

    Vec3 spin = RB().AngularVelocity();
    if (helping && CountGrounded(steeringWheels_) > 0) {
        spin.y = HelpedYawRate(spin.y);
        RB().SetAngularVelocity(spin);
    } else if (!helping && CurrentSpeed() < Steer.MinSpeedForHelp && acceleration_ > 0.f && brake_ > 0.f) {
        // Both pedals held near standstill let the steering input swing the car round in a
        // burnout.
        spin.y +=
            kStep * Steer.HandBrakeAngularHelpCurve.Evaluate(std::abs(spin.y)) * HorizontalControl() * kBurnoutSpinGain;
        RB().SetAngularVelocity(spin);
    }

    const bool forwards = VehicleDirection() > 0;
    // A slip angle of 20 degrees at an intensity of 0.8 gives 16 degrees of counter-steer, to
    // which the driver's input is added.
    const float counterSteer = helping ? Clamp(slide * Steer.HelpDriftIntensity, -lock, lock) : 0.f;
    // Answers a change in slip at once, ahead of the rate limit: 9 degrees more in a step, with a
    // lock of 25, adds 2.5.
    const float feedForward = forwards ? (slide - PrevVelocityAngle()) * lock / 90.f : 0.f;
    const float limit = Steer.EnableSteerLimit && forwards ? Steer.SteerLimitCurve.Evaluate(CurrentSpeed()) : 1.f;
    const float target = Clamp(counterSteer + limit * HorizontalControl() * lock, -lock, lock);

    // True if the last step moved the angle towards the slip angle without reaching it.
    const bool intoSlide = (prevSteerAngle_ > steerAngle_ && steerAngle_ > slide) ||
                           (prevSteerAngle_ < steerAngle_ && steerAngle_ < slide);
    const Curve& rates = helping && !intoSlide ? Steer.SteerChangeSpeedFromVelocity : Steer.SteerChangeSpeedToVelocity;
    const float rate = limit * rates.Evaluate(std::abs(slide - steerAngle_));

    // Must be stored before the angle changes, as the next step compares the two.
    prevSteerAngle_ = steerAngle_;
    steerAngle_ = Clamp(feedForward + MoveTowards(steerAngle_, target, rate * kStep), -lock, lock);
    for (const Ref<Wheel>& wheel : steeringWheels_) wheel->SetSteerAngle(steerAngle_);
}

float CarController::HelpedYawRate(float yawRate) const {
    const float slide = VelocityAngle();
    const float push = HorizontalControl() * Clamp01(CurrentSpeed() / Steer.MaxSpeedForMaxAngularHelp) * kStep;

    float extra = 0.f;
    // Helps only steering that has the sign of the slip angle. It grows with the slide, to half
    // strength at 30 degrees and full at 60.
    if (HorizontalControl() * slide >= 0.f && std::abs(slide) < kSpunOutAngle)
        extra = push * Steer.DriftResistanceCurve.Evaluate(slide < 0.f ? yawRate : -yawRate) *
                Clamp01(std::abs(slide) / kFullDriftAngle);
    // Read at a negative yaw rate here and at a positive one in a burnout, so each use has its own
    // side of the curve.
    if (InHandBrake()) extra += push * Steer.HandBrakeAngularHelpCurve.Evaluate(-std::abs(yawRate));

    // Damps only yaw that widens the slide. With a limit of 40 degrees, a slide of 30 pulls the
    // rate towards half, more weakly with fewer wheels grounded.
    if (Steer.DriftLimitAngle > 0.f && yawRate * -slide > 0.f) {
        const float grounded = float(CountGrounded(Wheels)) / float(Wheels.size());
        const float allowed = InverseLerp(Steer.DriftLimitAngle, 0.5f * Steer.DriftLimitAngle, std::abs(slide));
        yawRate = Lerp(yawRate, yawRate * allowed, kStep * grounded * kDriftLimiterRate);
    }
    return yawRate + extra;
}

void CarController::Update() {
    if (!SteerWheel) return;
    // Dividing by the steering limit speeds the wheel up as the limit tightens, so the curve must
    // stay above 0.
    steerWheelRotation_ = Lerp(steerWheelRotation_, steerPercent() * SteerWheelMaxAngle,
                               Time::Delta() * kSteerWheelRate / Steer.SteerLimitCurve.Evaluate(CurrentSpeed()));
    SteerWheel->SetLocalRotation(AngleAxis(steerWheelStartXAngle_, kRight) * AngleAxis(steerWheelRotation_, kBack));
}

}  // namespace Vantor
