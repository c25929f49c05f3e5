#pragma once

#include "engine/physics/Joint.h"
#include "vehicle/body/VehicleController.h"

namespace Vantor {

class CarController;
class CarLighting;

/// The coupling. About its axis the trailer swings, about y it rolls and about z it pitches; limits are degrees.
struct ConfigurableJointConfig {
    using Motion = engine::JointMotion;

    engine::Vec3 Axis = engine::kUp;
    Motion XMotion = Motion::Locked, YMotion = Motion::Limited, ZMotion = Motion::Locked;
    Motion AngularXMotion = Motion::Limited, AngularYMotion = Motion::Limited, AngularZMotion = Motion::Limited;
    float HighAngularXLimit = 100.f, LowAngularXLimit = -100.f;
    float AngularYLimit = 20.f;
    float AngularZLimit = 13.f;
    float BrakeForce = 5e6f;  ///< N that break it
    float BreakTorque = 5e6f;
};

/// An unpowered vehicle that a car can couple, draw onto its hitch and tow.
class TrailerController final : public VehicleController {
public:
    engine::Ref<engine::Transform> TrailerConnectorPosition;  ///< the coupler, a direct child
    engine::Ref<engine::SceneObject> TrailerSupportObject;    ///< the leg it stands on
    engine::Vec3 ConnectedSupportPosition, DisconnectedSupportPosition;
    float ConnectSpeed = 2.f;  ///< per second
    ConfigurableJointConfig JointConfig;
    engine::Ref<Vantor::CarLighting> CarLighting;  ///< the one on the same object unless set

    /// Empty uncouples. Cars call this from TryConnectDisconnectTrailer.
    void ConnectVehicle(engine::Ref<CarController> car);
    engine::Ref<CarController> ConnectedToCar() const { return car_; }

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void CreateJoint();
    void DropJoint();
    float CouplerGap() const;
    void MoveSupport();
    void SetWheels(float motorTorque, float brake);

    engine::Ref<CarController> car_;
    engine::Ref<engine::ConfigurableJoint> joint_;
    bool afterJointCreate_ = false;  ///< still being drawn onto the hitch
};

}  // namespace Vantor
