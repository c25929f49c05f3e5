#pragma once

#include <vector>

#include "engine/physics/WheelCollider.h"
#include "vehicle/damage/DamageableObject.h"
#include "vehicle/ground/GroundConfig.h"

namespace Vantor {

class VehicleController;

/// One wheel of a vehicle, beside its WheelCollider: measures the tyre, fits its grip to the ground, brakes, resists
/// roll, and places the wheel that is seen. It falls off when its health is used up.
class Wheel : public MoveableDO {
public:
    float SteerPercent = 0.f;  ///< its share of the car's steering angle
    bool DriveWheel = false;
    float MaxBrakeTorque = 0.f;  ///< N·m
    bool HandBrakeWheel = false;
    float BrakeSpeed = 2.f;  ///< how quickly the brake bites, per second
    float AntiRollBar = 0.f;
    engine::Ref<Wheel> AntiRollWheel;  ///< the other wheel of the axle

    engine::Ref<engine::Transform> WheelView;
    engine::Ref<engine::Transform> WheelHub;  ///< optional; follows the wheel without spinning
    float brakeDepthOffset = 0.f;             ///< of the hub along x
    float MaxVisualDamageAngle = 5.f;         ///< degrees of buckle at full damage
    float camber = 0.f;                       ///< degrees, for the eye only
    float MaxSuspensionWheelAngle = 0.f;      ///< degrees of tilt over the whole travel
    bool DependentSuspension = false;         ///< tilts like a solid axle
    bool StopEmitFX = false;                  ///< leaves no skid marks

    /// Also there before the creation hook.
    engine::WheelCollider& WheelCollider() const;
    engine::Ref<VehicleController> Vehicle() const { return vehicle_; }
    float RPM() const { return WheelCollider().Rpm(); }
    float Radius() const { return WheelCollider().radius; }
    bool IsGrounded() const { return !IsDead() && WheelCollider().IsGrounded(); }
    bool IsSteeringWheel() const { return !engine::Approximately(SteerPercent, 0.f); }
    engine::Vec3 LocalPositionOnAwake() const { return InitialPos; }

    /// Smoothed, and never negative.
    float CurrentForwardSlip() const { return slip_.forward; }
    float CurrentSidewaysSlip() const { return slip_.sideways; }
    float CurrentMaxSlip() const { return std::max(slip_.forward, slip_.sideways); }
    /// 1 is the slip at which the tyre grips best.
    float ForwardSlipNormalized() const { return slip_.forwardNormalized; }
    float SidewaysSlipNormalized() const { return slip_.sidewaysNormalized; }
    float SlipNormalized() const { return slip_.normalized; }
    /// Whether it is sliding outright.
    bool HasForwardSlip() const { return slip_.forward > WheelCollider().forwardFriction.asymptoteSlip; }
    bool HasSideSlip() const { return slip_.sideways > WheelCollider().sidewaysFriction.asymptoteSlip; }
    /// 0..1; ten seconds of sliding heat it fully.
    float WheelTemperature() const { return temperature_; }

    /// 0..1, where 1 is fully compressed.
    float SuspensionPos() const { return suspensionPos_; }
    float PrevSuspensionPos() const { return prevSuspensionPos_; }
    float SuspensionPosDiff() const { return suspensionPos_ - prevSuspensionPos_; }

    /// The last contact with the ground.
    const engine::WheelHit& GetHit() const { return hit_; }
    engine::Vec3 HitPoint() const { return hit_.point; }
    const GroundConfig& CurrentGroundConfig() const { return *ground_; }
    float GroundStiffness() const { return ground_->WheelStiffness; }
    float CurrentBrakeTorque() const { return brakeTorque_; }

    /// Only a drive wheel takes it, unless it is forced.
    void SetMotorTorque(float motorTorque, bool forceSetTroque = false);
    /// `brake` is 0..1.
    void SetBrakeTorque(float brake) { brakeTorque_ = MaxBrakeTorque * brake; }
    void SetHandBrake(bool handBrake) { brakeTorque_ = handBrake && HandBrakeWheel ? MaxBrakeTorque : 0.f; }
    void SetSteerAngle(float steerAngle);
    /// Places the view at once, after a change of ride height.
    void ForceUpdateWheel();

    void SetDamage(float damage) override;
    void RestoreObject() override;

protected:
    void OnCreate() override;
    void LateUpdate() override;
    void DoDeath() override;
    /// Turns the wheel on by one frame and gives its rotation about the axle.
    engine::Quat AdvanceSpin();

private:
    struct Slip {
        float forward = 0, sideways = 0;
        float forwardNormalized = 0, sidewaysNormalized = 0, normalized = 0;
    };
    struct ViewChild {
        engine::Ref<engine::Transform> transform;
        engine::Quat initialRotation;
    };

    void FixedUpdate() override;
    void MeasureContact(const engine::WheelHit& hit);
    float Compression() const;
    void ApplyStiffness();
    void ApplyBrake();
    void ApplyAntiRoll();
    float SuspensionTilt() const;
    void PlaceView(engine::Vec3 localPosition);
    void OnResetAction();

    mutable engine::Ref<engine::WheelCollider> collider_;
    engine::Ref<VehicleController> vehicle_;
    std::vector<ViewChild> viewChilds_;
    engine::Ref<engine::Transform> initialParent_;
    engine::Ref<engine::Rigidbody> looseBody_;  ///< of the view, once it has fallen off
    GroundConfigPtr ground_ = std::make_shared<GroundConfig>();
    engine::WheelHit hit_;
    Slip slip_;
    engine::Vec3 localPosition_;  ///< of the wheel's centre
    float suspensionPos_ = 0.f, prevSuspensionPos_ = 0.f;
    float temperature_ = 0.f;
    float rotateAngle_ = 0.f;
    float brakeTorque_ = 0.f;
};

}  // namespace Vantor
