#pragma once

#include "engine/core/SceneObject.h"

namespace Vantor {

class CarController;
class VehicleController;

/// Base of everything that follows the player's vehicle. Its object is active only while it is bound, so each such
/// component needs an object of its own.
class InitializePlayer : public engine::Component {
public:
    /// Bound on the first frame when it is set; afterwards, the vehicle bound last.
    engine::Ref<VehicleController> TargetVehicle;

    const engine::Ref<VehicleController>& Vehicle() const { return vehicle_; }
    /// The bound vehicle, when it is a car.
    const engine::Ref<CarController>& Car() const { return car_; }
    bool IsInitialized() const { return initialized_; }

    /// Unbinds first if need be. False, with an error line, for an empty vehicle.
    virtual bool Initialize(engine::Ref<VehicleController> vehicle);
    /// Harmless when nothing is bound.
    virtual void Uninitialize();

protected:
    void Start() override;

private:
    engine::Ref<VehicleController> vehicle_;
    engine::Ref<CarController> car_;
    bool initialized_ = false;
};

}  // namespace Vantor
