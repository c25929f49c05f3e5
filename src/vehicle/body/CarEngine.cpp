/*
 * Simulates the engine: starting, pedals, revs, rev limiter, turbo and boost. Each fixed step
 * takes either the stopped or the running path. The running path reads the pedals, limits
 * traction, scales the throttle by engine health and then moves the revs towards what the wheels
 * or the throttle ask for. The torque share is worked out on demand from that state, so a reader
 * gets the values of the latest step.
 */
#include "engine/math/Random.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kStarterPedal = 0.2f;   ///< a pedal pressed further than this starts the engine
constexpr float kStandingSpeed = 0.2f;  ///< m/s
constexpr float kUnmannedBrakeStep = 0.5f;
constexpr float kOpenThrottle = 0.1f, kTurboThrottle = 0.2f;
constexpr float kFreeRevLead = 1000.f;  ///< RPM that an unloaded engine strains ahead by
constexpr float kFullLoadLag = 300.f;   ///< RPM behind the target at full load

}  // namespace

void CarController::StartEngine() {
    if (!starting_.Running()) starting_ = Run(StartEngineRoutine());
}

Routine CarController::StartEngineRoutine() {
    OnStartEngineAction(StartEngineDellay);
    engineRpm_ = 0.f;
    for (float timer = 0.f; timer < StartEngineDellay;) {
        timer += Time::Delta();
        const float progress = Clamp01(timer / StartEngineDellay);
        // The square makes the revs rise slowly at first: halfway through the delay they are at a
        // quarter of MinRPM.
        engineRpm_ = MinRPM() * progress * progress;
        co_await NextFrame();
    }
    engineRpm_ = MinRPM();
    // The lower the health, the likelier the start fails. The engine then stays off, and a pedal
    // still held down tries again in a later step.
    engineIsOn_ = !EngineDamageableObject || EngineHealth() >= Random::Shared().Value();
}

void CarController::StopEngine() {
    engineIsOn_ = false;
    engineRpm_ = 0.f;
    OnStopEngineAction();
}

void CarController::PlayBackfireWithProbability(float probability) {
    if (probability >= Random::Shared().Value()) BackFireAction();
}

float CarController::EngineHealth() const {
    return EngineDamageableObject ? EngineDamageableObject->HealthPercent() : 1.f;
}

float CarController::CurrentMotorTorque() const {
    // Fades linearly over the upper half of the range: with a limit of 40 m/s, torque is whole up
    // to 20, half at 30 and gone at 40.
    const float governor =
        Engine.SpeedLimit > 0.f ? Clamp01((Engine.SpeedLimit - CurrentSpeed()) / (0.5f * Engine.SpeedLimit)) : 1.f;
    return Engine.MotorTorqueFromRpmCurve.Evaluate(engineRpm_ * 0.001f) *
           (1.f + turbo_ * Engine.TurboAdditionalTorque) * (inBoost_ ? 1.f + Engine.BoostAdditionalPower : 1.f) *
           (Steer.TCS > 0.f ? tcsMultiplayer_ : 1.f) * governor;
}

void CarController::StepStoppedEngine() {
    // During a start the routine owns the revs, so they must not be cleared here.
    if (!starting_.Running()) {
        engineRpm_ = turbo_ = brake_ = acceleration_ = 0.f;
        if (CarControl && std::max(CarControl->Acceleration(), CarControl->BrakeReverse()) > kStarterPedal)
            StartEngine();
    }
    if (ForceStop && CurrentSpeed() > kStandingSpeed) brake_ = MoveTowards(brake_, 1.f, kUnmannedBrakeStep);
    if (IsPlayerVehicle) return;
    brakeNeutral_ = CurrentSpeed() <= 1.f && CurrentSpeed() > 0.05f;
    if (CurrentSpeed() > 0.5f) brake_ = MoveTowards(brake_, 1.f, kUnmannedBrakeStep);
}

void CarController::StepRunningEngine() {
    ReadPedals();
    if (BlockControl && ForceStop && CurrentSpeed() > kStandingSpeed)
        brake_ = MoveTowards(brake_, 1.f, kUnmannedBrakeStep);
    // Traction control judges the pedal as pressed, before health scales it down. The engine speed
    // step needs the scaled value.
    StepTractionControl();
    acceleration_ *= EngineHealth();
    StepEngineSpeed();
    if (Engine.EnableTurbo) StepTurbo();
    StepBoost();
}

void CarController::ReadPedals() {
    const ICarControl* driver = Driver();
    acceleration_ = driver ? driver->Acceleration() : 0.f;
    brake_ = driver ? driver->BrakeReverse() : 0.f;
    // In reverse the brake pedal drives the car backwards and the throttle slows it, so everything
    // downstream can treat acceleration_ as drive in the current gear.
    if (IsLocalVehicle && Gearbox.AutomaticGearBox && gear_ == kReverse) std::swap(acceleration_, brake_);

    if (IsPlayerVehicle) {
        // Feeds InHandBrake(): a player's car with both pedals released holds itself once it has
        // almost stopped.
        brakeNeutral_ = brake_ == 0.f && acceleration_ == 0.f && CurrentSpeed() < kStandingSpeed;
    } else if (CarControl) {
        brakeNeutral_ = false;
    }
}

void CarController::StepTractionControl() {
    tcsMultiplayer_ = 1.f;
    if (acceleration_ <= kOpenThrottle || Steer.TCS <= 0.f || driveWheels_.empty()) return;
    float slip = 0.f;
    for (const Ref<Wheel>& wheel : driveWheels_) slip += wheel->ForwardSlipNormalized();
    // With TCS at 1, torque is whole up to a mean slip of 1, half at 1.25 and zero from 1.5.
    tcsMultiplayer_ = Clamp01(4.f - Steer.TCS - 2.f * slip / float(driveWheels_.size()));
}

float CarController::DriveWheelsRpm() const {
    float sum = 0.f;
    int count = 0;
    for (const Ref<Wheel>& wheel : driveWheels_)
        if (wheel->Enabled()) sum += wheel->RPM(), ++count;
    // Without an enabled drive wheel MinRPM stands in, which also avoids a division by zero.
    return count > 0 ? sum / float(count) : MinRPM();
}

void CarController::StepEngineSpeed() {
    // The limiter pulls the revs down for CutOffTime, then sets them to TargetCutOffRPM and
    // resumes normal running in the same step. That target must lie below CutOffRPM, or the cut
    // would start again at once.
    if (inCutOff_ && cutOffTimer_ > 0.f) {
        cutOffTimer_ -= kStep;
        engineRpm_ = Lerp(engineRpm_, Engine.TargetCutOffRPM, Engine.RPMEngineToRPMWheelsFast * kStep);
    } else if (inCutOff_) {
        engineRpm_ = Engine.TargetCutOffRPM;
        inCutOff_ = false;
    }

    engineLoad_ = 0.f;
    if (!inCutOff_) {
        const float wheels = DriveWheelsRpm();
        // Wheels count only when they turn the way the gear drives. Otherwise the engine revs
        // freely: at 3000 RPM, full throttle aims for 4000 and half throttle for 2000.
        const bool coupled = wheels * float(gear_) > 0.f || InHandBrake();
        const float target =
            coupled ? std::abs(wheels * GearRatio(gear_)) : (engineRpm_ + kFreeRevLead) * acceleration_;
        targetRpm_ = Clamp(InMissingReverse() ? 0.f : target, MinRPM(), MaxRPM());

        const bool revvingUp = std::abs(acceleration_) > kOpenThrottle && targetRpm_ > engineRpm_;
        // Uses the gap before the revs move: 150 RPM behind the target at full throttle is a load
        // of 0.5.
        engineLoad_ = Clamp(targetRpm_ - engineRpm_, -kFullLoadLag, kFullLoadLag) / kFullLoadLag * acceleration_;
        engineRpm_ = Lerp(engineRpm_, targetRpm_,
                          (revvingUp ? Engine.RPMEngineToRPMWheelsFast : Engine.RPMEngineToRPMWheelsSlow) * kStep);
    }

    // Revs still above the limit restart the timer and roll for a backfire again, so the cut lasts
    // CutOffTime from the last such step.
    if (engineRpm_ >= Engine.CutOffRPM) {
        PlayBackfireWithProbability();
        inCutOff_ = true;
        cutOffTimer_ = Engine.CutOffTime;
    }
}

void CarController::StepTurbo() {
    const float revs = Clamp01(engineRpm_ / Engine.CutOffRPM);
    // Revs set both the goal and the build-up rate, so at low revs the turbo gains less and more
    // slowly.
    const float target = InChangeGear() || acceleration_ < kTurboThrottle ? 0.f : revs;
    turbo_ =
        Lerp(turbo_, target, (target > turbo_ ? revs * Engine.TurboIncreaseSpeed : Engine.TurboDecreaseSpeed) * kStep);
}

void CarController::StepBoost() {
    inBoost_ = Engine.EnableBoost && Driver() && Driver()->Boost() && boostAmount_ > 0.f;
    if (inBoost_) boostAmount_ = std::max(boostAmount_ - kStep, 0.f);
}

}  // namespace Vantor
