/*
 * Carries engine torque to the drive wheels, changes gear and applies the brakes. Each step drives
 * the wheels in the gear chosen earlier, counts down a running gear change and only then lets the
 * automatic gearbox choose again. The pedals and revs it reads were settled by the engine step
 * just before. A gear's signed ratio links both sides, so reverse needs no special case in the
 * torque.
 */
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kOverRunMargin = 400.f;  ///< engine RPM by which a wheel may run ahead
constexpr float kShiftSlipLimit = 0.9f;  ///< no upshift while a drive wheel slips more
constexpr float kBackfireRevs = 0.88f;   ///< share of the highest RPM
constexpr float kBurnoutSpeed = 5.f;     ///< m/s

}  // namespace

float CarController::GearRatio(int gear) const {
    if (gear == kReverse) return Gearbox.MainRatio * -Gearbox.ReversGearRatio;
    return gear == kNeutral ? 0.f : Gearbox.GearsRatio.at(gear - 1) * Gearbox.MainRatio;
}

void CarController::SetCurrentGear(int gear) {
    // The signal fires only on a real change, when gear_ already holds the new value.
    if (std::exchange(gear_, gear) != gear) OnChangeGearAction(gear);
}

void CarController::NextGear() {
    if (InChangeGear() || gear_ >= TopGear()) return;
    SetCurrentGear(gear_ + 1);
    changeGearTimer_ = Gearbox.ChangeUpGearTime;
    if (gear_ > kNeutral && engineRpm_ >= MaxRPM() * kBackfireRevs) PlayBackfireWithProbability();
}

void CarController::PrevGear() {
    if (InChangeGear() || gear_ == kReverse) return;
    SetCurrentGear(gear_ - 1);
    changeGearTimer_ = Gearbox.ChangeDownGearTime;
}

void CarController::StepTransmission() {
    DriveTheWheels();
    if (InChangeGear()) changeGearTimer_ -= Time::kFixedStep;
    if (!InChangeGear() && Gearbox.AutomaticGearBox && IsLocalVehicle && engineIsOn_) ShiftAutomatically();
}

void CarController::DriveTheWheels() {
    const float ratio = GearRatio(gear_);
    // A ratio of 0 must leave here, because the wheel speed below is divided by it.
    if (Approximately(acceleration_, 0.f) || InMissingReverse() || InChangeGear() || ratio == 0.f) {
        for (const Ref<Wheel>& wheel : driveWheels_) wheel->SetMotorTorque(0.f);
        return;
    }
    const float torque =
        acceleration_ * CurrentMotorTorque() * (Engine.MaxMotorTorque / float(driveWheels_.size())) * ratio;
    // At 3000 RPM and a ratio of 10 the engine asks for 300 RPM at the wheel and allows 340. A
    // wheel at 374 runs 1.1 times that, so it gets -0.1 of the torque.
    const float driven = engineRpm_ / ratio, allowed = std::abs(kOverRunMargin / ratio) + std::abs(driven);
    for (const Ref<Wheel>& wheel : driveWheels_) {
        // A wheel that outruns the engine is held back by it.
        const float overRun = std::abs(wheel->RPM()) / allowed;
        const bool held = driven != 0.f && driven * wheel->RPM() >= 0.f && overRun >= 1.f;
        wheel->SetMotorTorque(held ? torque * (1.f - overRun) : torque);
    }
}

bool CarController::ShouldShiftUp() const {
    const auto grounded = [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); };
    const auto spinning = [](const Ref<Wheel>& wheel) { return wheel->ForwardSlipNormalized() > kShiftSlipLimit; };
    return engineRpm_ > Engine.RPMToNextGear && gear_ >= kNeutral && gear_ < TopGear() &&
           std::ranges::any_of(driveWheels_, grounded) && std::ranges::none_of(driveWheels_, spinning);
}

bool CarController::ShouldShiftDown() const {
    // Neutral's ratio is 0, so the test below would readily pass in first gear. This keeps first
    // until the revs sink 10 RPM under the minimum.
    if (gear_ < 1 || (gear_ == 1 && engineRpm_ + 10.f > MinRPM())) return false;
    // Predicts the revs after the shift: at 4000 RPM, going from a ratio of 1.5 to 2 gives 5333,
    // and with the margin of 500 that is under 6500, so it shifts.
    return Engine.RPMToNextGear > engineRpm_ / GearRatio(gear_) * GearRatio(gear_ - 1) + Engine.RPMToPrevGearDiff;
}

void CarController::ShiftAutomatically() {
    if (ShouldShiftUp()) {
        NextGear();
    } else if (ShouldShiftDown()) {
        PrevGear();
    }

    if (gear_ != kNeutral) {
        // The step that drops to neutral selects nothing: the pedals it read may still be those swapped for reverse.
        const bool standing = CurrentSpeed() < 0.2f && (brake_ == 0.f || CurrentSpeed() < 0.1f);
        // Changing direction passes through neutral: the next step reads the pedals unswapped and
        // picks reverse or first.
        if (standing && acceleration_ == 0.f) SetCurrentGear(kNeutral);
    } else if (brake_ > 0.f) {
        // The brake is tested first, so both pedals pressed in neutral select reverse.
        SetCurrentGear(kReverse);
    } else if (acceleration_ > 0.f) {
        SetCurrentGear(1);
    }
}

bool CarController::InHandBrake() const {
    return brakeNeutral_ || (Driver() && Driver()->HandBrake());
}

void CarController::StepBrakes() {
    absIsActive_ = false;
    const bool handBrake = InHandBrake();
    const bool burnout = acceleration_ > 0.f && brake_ > 0.f && CurrentSpeed() < kBurnoutSpeed;
    const bool antiLock = Steer.ABS > 0.f && brake_ > 0.f;
    for (const Ref<Wheel>& wheel : Wheels) {
        // The first match wins: the hand brake overrides everything, and a burnout frees the
        // driven wheels while the others hold.
        if (handBrake) {
            wheel->SetHandBrake(true);
        } else if (burnout) {
            wheel->SetBrakeTorque(wheel->DriveWheel ? 0.f : brake_);
        } else if (antiLock && wheel->ForwardSlipNormalized() > 2.8f - 1.2f * Steer.ABS) {
            // An ABS of 0.5 releases a wheel above a slip of 2.2, and 1 already above 1.6.
            wheel->SetBrakeTorque(0.f);
            absIsActive_ = true;
        } else {
            wheel->SetBrakeTorque(brake_);
        }
    }
}

}  // namespace Vantor
