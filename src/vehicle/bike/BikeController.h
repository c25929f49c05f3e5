#pragma once

#include "vehicle/body/CarController.h"

namespace Vantor {

/// A car's drivetrain on two wheels, front first: it is held at its lean until it crashes.
class BikeController final : public CarController {
public:
    struct BikeConfig {
        engine::Curve SpeedRollAngle;    ///< degrees of full lean by m/s
        engine::Curve RollAngualrLimit;  ///< rad/s of roll by the degrees it is off its lean
        float WheelOffsetInMaxRoll = 0.1f;
        float MaxHeightDiffWheelsForChangeCom = 1.f;
        float MaxPitchAngularInAir = 2.f, MaxYawAngularInAir = 2.f;  ///< rad/s²
        float MaxReverseSpeedForCrash = 5.f;
        float MaxSqrGForceForCrash = 100.f;  ///< the square of the m/s gained or lost in one step
        float TargetReverseSpeed = 3.f;
    };

    BikeConfig Bike;
    engine::Ref<engine::Transform> Handlebar, FrontFork, RearFork;
    engine::Ref<engine::Transform> RearForkParent;  ///< made at creation unless set
    /// The centre of mass with the rider leaning forwards and back.
    engine::Ref<engine::Transform> FrontComPosition, RearComPosition;
    engine::Signal<> OnCrashAction;

    bool InCrash() const { return inCrash_; }
    Wheel& FrontWheel() const { return *Wheels.at(0); }
    Wheel& RearWheel() const { return *Wheels.at(1); }

    void ResetVehicle() override;

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void Crash();
    /// Degrees from upright on the ground below; positive to the left.
    float Roll() const;
    void ObeyRider();
    void PaddleBackwards(engine::Vec3 localVelocity);
    void Balance();

    bool inCrash_ = false;
    engine::Quat handlebarAwakeRotation_, rearForkAwakeLockRotation_;
    engine::Vec3 frontForkAwakePosition_;
    engine::Vec3 prevVelocity_;  ///< in the bike's space
    float additionalPitchAngular_ = 0.f, additionalYawAngular_ = 0.f;
};

}  // namespace Vantor
