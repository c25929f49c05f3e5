#pragma once

#include "vehicle/body/CarConfig.h"
#include "vehicle/body/ICarControl.h"
#include "vehicle/body/VehicleController.h"

namespace Vantor {

class DamageableObject;
class TrailerController;

/// A vehicle that can be driven: turns its driver's pedals and steering into what the wheels do. Engine, transmission
/// and steering each have a source file of their own.
class CarController : public VehicleController {
public:
    using EngineConfig = Vantor::EngineConfig;
    using SteerConfig = Vantor::SteerConfig;
    using GearboxConfig = Vantor::GearboxConfig;

    static constexpr int kReverse = -1, kNeutral = 0;

    EngineConfig Engine;
    SteerConfig Steer;
    GearboxConfig Gearbox;
    engine::Ref<DamageableObject> EngineDamageableObject;
    bool StartEngineInAwake = false;
    bool AutoStartEngine = false;  ///< the player's input starts it on binding
    float StartEngineDellay = 0.5f;
    engine::Ref<engine::Transform> SteerWheel;  ///< the one in the cabin
    float SteerWheelMaxAngle = 0.f;
    engine::LayerMask TrailerConnectorMask = 0;
    engine::Ref<engine::Transform> TrailerConnectorPosition;  ///< the hitch, a direct child

    /// The driver; one on the same object is found at creation.
    engine::Ref<ICarControl> CarControl;
    bool BlockControl = false;  ///< the driver is ignored
    bool ForceStop = false;     ///< with BlockControl, brakes to a stop

    engine::Signal<float> OnStartEngineAction;  ///< with the seconds it will take
    engine::Signal<> OnStopEngineAction;
    engine::Signal<> BackFireAction;
    engine::Signal<int> OnChangeGearAction;
    engine::Signal<> OnConnectTrailer;  ///< on coupling and on uncoupling

    // Engine
    void StartEngine();
    void StopEngine();
    void PlayBackfireWithProbability() { PlayBackfireWithProbability(Engine.ProbabilityBackfire); }
    void PlayBackfireWithProbability(float probability);
    bool EngineIsOn() const { return engineIsOn_; }
    float EngineRPM() const { return engineRpm_; }
    float TargetRPM() const { return targetRpm_; }
    /// -1..1.
    float EngineLoad() const { return engineLoad_; }
    float MaxRPM() const { return Engine.MaxRPM; }
    float MinRPM() const { return Engine.MinRPM; }
    bool InCutOff() const { return inCutOff_; }
    float EngineHealth() const;
    /// The pedals as the car takes them: the automatic gearbox swaps them in reverse.
    float CurrentAcceleration() const { return acceleration_; }
    float CurrentBrake() const { return brake_; }
    float CurrentTurbo() const { return turbo_; }
    float BoostAmount() const { return boostAmount_; }
    bool InBoost() const { return inBoost_; }
    float TCSMultiplayer() const { return tcsMultiplayer_; }
    /// As a share of Engine.MaxMotorTorque.
    float CurrentMotorTorque() const;

    // Transmission and brakes
    int CurrentGear() const { return gear_; }
    void SetCurrentGear(int gear);
    int CurrentGearIndex() const { return gear_ + 1; }
    bool InChangeGear() const { return changeGearTimer_ > 0.f; }
    void NextGear();
    void PrevGear();
    bool InHandBrake() const;
    bool ABSIsActive() const { return absIsActive_; }
    const std::vector<engine::Ref<Wheel>>& DriveWheels() const { return driveWheels_; }

    // Steering
    float HorizontalControl() const;
    float CurrentSteerAngle() const { return steerAngle_; }
    /// -1..1.
    float steerPercent() const { return steerAngle_ / Steer.MaxSteerAngle; }

    // Trailer
    bool CanConnectTrailer() const { return canConnectTrailer_; }
    engine::Ref<TrailerController> ConnectedTrailer() const { return connectedTrailer_; }
    engine::Ref<TrailerController> NearestTrailer() const { return nearestTrailer_; }
    virtual void TryConnectDisconnectTrailer();

    /// Hands the car to the player's controller, and takes it away.
    void EnterInCar();
    void ExitFromCar();

    void ResetVehicle() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnCreate() override;
    void FixedUpdate() override;
    void Update() override;

private:
    /// Null without a driver, or while the driver is ignored.
    const ICarControl* Driver() const { return BlockControl ? nullptr : CarControl.Get(); }

    engine::Routine StartEngineRoutine();
    void StepStoppedEngine();
    void StepRunningEngine();
    void ReadPedals();
    void StepTractionControl();
    void StepEngineSpeed();
    float DriveWheelsRpm() const;
    void StepTurbo();
    void StepBoost();

    /// Wheel to engine, with the final drive; negative in reverse.
    float GearRatio(int gear) const;
    int TopGear() const { return int(Gearbox.GearsRatio.size()); }
    bool InMissingReverse() const { return gear_ == kReverse && !Gearbox.HasRGear; }
    bool ShouldShiftUp() const;
    bool ShouldShiftDown() const;
    void StepTransmission();
    void DriveTheWheels();
    void ShiftAutomatically();
    void StepBrakes();

    void StepSteering();
    float HelpedYawRate(float yawRate) const;

    std::vector<engine::Ref<Wheel>> driveWheels_, steeringWheels_;

    engine::RoutineHandle starting_;
    bool engineIsOn_ = false;
    float engineRpm_ = 0.f, targetRpm_ = 0.f, engineLoad_ = 0.f;
    bool inCutOff_ = false;
    float cutOffTimer_ = 0.f;
    float acceleration_ = 0.f, brake_ = 0.f;
    float turbo_ = 0.f;
    float boostAmount_ = 0.f;
    bool inBoost_ = false;
    float tcsMultiplayer_ = 1.f;

    int gear_ = kNeutral;
    float changeGearTimer_ = 0.f;
    bool brakeNeutral_ = false;  ///< the car holds itself with the hand brake
    bool absIsActive_ = false;

    float steerAngle_ = 0.f, prevSteerAngle_ = 0.f;
    float steerWheelStartXAngle_ = 0.f, steerWheelRotation_ = 0.f;

    bool canConnectTrailer_ = false;
    engine::Ref<TrailerController> connectedTrailer_, nearestTrailer_;
};

}  // namespace Vantor
