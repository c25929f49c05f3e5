/*
 * Sets a car up, runs its fixed step and handles drivers and trailers. Creation sorts the wheels
 * into driven and steered lists that the other steps loop over. Each fixed step refreshes the
 * motion data, then runs engine, transmission, brakes and steering in turn. Trigger events
 * remember a trailer within reach, and a single call couples it or lets it go.
 */
#include "vehicle/body/CarController.h"

#include "vehicle/body/Wheel.h"
#include "vehicle/common/Extentions.h"
#include "vehicle/player/PlayerController.h"
#include "vehicle/trailer/TrailerController.h"

namespace Vantor {

using namespace engine;

void CarController::OnCreate() {
    VehicleController::OnCreate();
    if (!CarControl) CarControl = object().Get<ICarControl>();
    for (const Ref<Wheel>& wheel : Wheels) {
        if (wheel->DriveWheel) driveWheels_.push_back(wheel);
        if (wheel->IsSteeringWheel()) steeringWheels_.push_back(wheel);
    }
    boostAmount_ = Engine.BoostAmount;
    if (StartEngineInAwake) {
        engineIsOn_ = true;
        engineRpm_ = MinRPM();
    }
    if (SteerWheel) steerWheelStartXAngle_ = SteerWheel->LocalEulerAngles().x;
}

void CarController::FixedUpdate() {
    VehicleController::FixedUpdate();
    // The order matters: the base step has just refreshed speed and slip angle, and the engine
    // step settles the pedals that the three after it read.
    engineIsOn_ ? StepRunningEngine() : StepStoppedEngine();
    StepTransmission();
    StepBrakes();
    StepSteering();
}

void CarController::ResetVehicle() {
    VehicleController::ResetVehicle();
    engineRpm_ = MinRPM();
    SetCurrentGear(kNeutral);
}

void CarController::EnterInCar() {
    PlayerController& player = PlayerController::GetOrCreatePlayerController();
    player.Initialize(this);
    player.CanExitFromCar = true;
}

void CarController::ExitFromCar() {
    if (PlayerController::Instance) PlayerController::Instance->ExitFromCar();
}

void CarController::OnTriggerEnter(Collider& other) {
    if (!MaskExtentions::LayerInMask(TrailerConnectorMask, other.object().Layer())) return;
    const Ref<Rigidbody> body = other.AttachedBody();
    if (!body) return;
    canConnectTrailer_ = true;
    nearestTrailer_ = body->object().Get<TrailerController>();
}

void CarController::OnTriggerExit(Collider& other) {
    // While coupled, leaving the trigger changes nothing, so the trailer stays remembered and can
    // be coupled again.
    if (connectedTrailer_ || !MaskExtentions::LayerInMask(TrailerConnectorMask, other.object().Layer())) return;
    nearestTrailer_ = nullptr;
    canConnectTrailer_ = false;
}

void CarController::TryConnectDisconnectTrailer() {
    if (connectedTrailer_) {
        // The member is cleared before the call, so anything that asks during it already sees no
        // trailer.
        std::exchange(connectedTrailer_, nullptr)->ConnectVehicle(nullptr);
    } else if (nearestTrailer_) {
        connectedTrailer_ = nearestTrailer_;
        connectedTrailer_->ConnectVehicle(this);
    } else {
        return;
    }
    OnConnectTrailer();
}

}  // namespace Vantor
