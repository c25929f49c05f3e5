/*
 * Couples the trailer to a car by a joint and draws it onto the hitch. ConnectVehicle stores the
 * car and creates the joint with the present gap as its slack. FixedUpdate then shrinks that slack
 * to zero, after which the wheels follow the car's brake. A broken joint is reported to the car,
 * and without a joint or a car the trailer stands braked.
 */
#include "vehicle/trailer/TrailerController.h"

#include "engine/core/Log.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/lights/CarLighting.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kPullSpring = 1e7f, kPullDamper = 1e6f;
constexpr float kCoupledGap = 0.05f, kTightLimit = 0.01f;  ///< metres
constexpr float kSupportSpeed = 1.f;                       ///< m/s
constexpr float kFreeRollTorque = 1e-7f;

}  // namespace

void TrailerController::OnCreate() {
    VehicleController::OnCreate();
    if (!TrailerSupportObject) Log::Error("[{}] trailer without TrailerSupportObject", object().Name());
    if (!CarLighting) CarLighting = object().Get<Vantor::CarLighting>();
}

void TrailerController::ConnectVehicle(Ref<CarController> car) {
    if (const Ref<CarController> previous = std::exchange(car_, car)) {
        if (const auto lighting = previous->object().Get<Vantor::CarLighting>()) lighting->AdditionalLighting = nullptr;
        if (CarLighting) CarLighting->SwithOffAllLights();
    }
    // When uncoupling, the joint is still there at this point; the next FixedUpdate finds no car
    // and drops it.
    if (!car) return;
    CreateJoint();
    if (const auto lighting = car->object().Get<Vantor::CarLighting>()) lighting->AdditionalLighting = CarLighting;
}

void TrailerController::CreateJoint() {
    DropJoint();
    joint_ = object().Add<ConfigurableJoint>();
    // The joint's zero is the trailer in line with the car, however it stands now.
    const Quat rotation = transform().Rotation();
    transform().SetRotation(car_->transform().Rotation());
    joint_->Connect(car_->RB());
    // Turned back once the joint has its zero, so a trailer standing 30 degrees off the car's line
    // begins 30 degrees into its swing limit.
    transform().SetRotation(rotation);

    ConfigurableJoint& joint = *joint_;
    // Both anchors are local positions, so each connector has to be a direct child of its own
    // vehicle.
    joint.connectedAnchor = car_->TrailerConnectorPosition->LocalPosition();
    joint.anchor = TrailerConnectorPosition->LocalPosition();
    joint.axis = JointConfig.Axis;
    joint.xMotion = JointConfig.XMotion;
    joint.yMotion = JointConfig.YMotion;
    joint.zMotion = JointConfig.ZMotion;
    joint.angularXMotion = JointConfig.AngularXMotion;
    joint.angularYMotion = JointConfig.AngularYMotion;
    joint.angularZMotion = JointConfig.AngularZMotion;
    joint.highAngularXLimit = JointConfig.HighAngularXLimit;
    joint.lowAngularXLimit = JointConfig.LowAngularXLimit;
    joint.angularYLimit = JointConfig.AngularYLimit;
    joint.angularZLimit = JointConfig.AngularZLimit;
    // Starting from the present gap keeps the trailer from being snatched to the hitch.
    joint.linearLimit = CouplerGap();
    joint.linearLimitSpring = kPullSpring;
    joint.linearLimitDamper = kPullDamper;
    joint.breakForce = JointConfig.BrakeForce;
    joint.breakTorque = JointConfig.BreakTorque;
    afterJointCreate_ = true;
}

void TrailerController::DropJoint() {
    // Disabled first, so that it stops holding whenever Destroy takes effect.
    if (joint_) joint_->SetEnabled(false);
    Destroy(std::exchange(joint_, nullptr));
    afterJointCreate_ = false;
}

float TrailerController::CouplerGap() const {
    return Distance(car_->TrailerConnectorPosition->Position(), TrailerConnectorPosition->Position());
}

void TrailerController::FixedUpdate() {
    VehicleController::FixedUpdate();
    MoveSupport();
    const bool broken = !joint_ || !joint_->Enabled();
    // The car may answer by calling ConnectVehicle with nothing, which empties car_, so car_ is
    // tested again below.
    if (broken && car_) car_->TryConnectDisconnectTrailer();
    if (broken || !car_) {
        DropJoint();
        return SetWheels(0.f, 1.f);
    }

    if (afterJointCreate_) {
        // Held still until the gap is under 5 cm, so that the pull builds up no speed that would
        // carry the trailer past the hitch.
        RB().SetVelocity(kZero);
        RB().SetAngularVelocity(kZero);
        afterJointCreate_ = CouplerGap() >= kCoupledGap;
    }
    if (float& slack = joint_->linearLimit; slack > 0.f) {
        // With a step of 0.02 s and a ConnectSpeed of 2, each step takes off 4 percent: 0.5 m
        // becomes 0.48. That alone would never reach zero, so the last centimetre is closed at
        // once.
        slack = slack < kTightLimit ? 0.f : Lerp(slack, 0.f, Time::kFixedStep * ConnectSpeed);
        // The brakes stay off while the trailer is drawn in, whatever the car's own brake does.
        return SetWheels(kFreeRollTorque, 0.f);
    }
    SetWheels(car_->CurrentGear() == CarController::kNeutral ? 0.f : kFreeRollTorque, car_->CurrentBrake());
}

void TrailerController::MoveSupport() {
    if (!TrailerSupportObject) return;
    Transform& leg = TrailerSupportObject->transform();
    const Vec3 target = car_ ? ConnectedSupportPosition : DisconnectedSupportPosition;
    // The leg is left alone once it has arrived; otherwise it moves at 1 m/s, so 0.4 m takes 0.4
    // s.
    if (Distance(leg.LocalPosition(), target) > 1e-5f)
        leg.SetLocalPosition(MoveTowards(leg.LocalPosition(), target, kSupportSpeed * Time::kFixedStep));
}

void TrailerController::SetWheels(float motorTorque, float brake) {
    for (const Ref<Wheel>& wheel : Wheels) {
        wheel->SetMotorTorque(motorTorque, true);
        wheel->SetBrakeTorque(brake);
    }
}

}  // namespace Vantor
