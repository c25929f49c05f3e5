#pragma once

#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace Vantor {
class CarController;
class VehicleController;
}  // namespace Vantor

namespace KorvelStudios {

/// The steering-wheel models that a car can be fitted with. Its own transform is the frame in which the driver's
/// hands are measured: on the first frame it takes the pose of the first model.
class SteeringWheelManager : public engine::Component {
public:
    struct SteeringWheel {
        engine::Ref<engine::Transform> steerTransform;  ///< the model that turns with the steering
        float steerSize = 0.195f;                       ///< radius at which the hands hold the rim, m
        float DepthOffset = -0.08f;                     ///< of the hands in front of the rim, along its local z, m
        float leftAngleOffset = 0.f;                    ///< degrees up the rim from the horizontal
        float rightAngleOffset = 0.f;
        engine::Vec3 rightHandRotation = engine::kZero;  ///< kept with the model
        engine::Vec3 leftHandRotation = engine::kZero;
    };

    std::vector<SteeringWheel> steerings;
    engine::Signal<SteeringWheel> OnSteeringSelect;

    int currentSteering() const { return currentSteering_; }
    /// None while the list is empty.
    std::optional<SteeringWheel> currentWheel() const;
    engine::Ref<Vantor::VehicleController> vehicleController() const { return vehicleController_; }
    engine::Ref<Vantor::CarController> carController() const { return carController_; }

    /// Makes model `i` the one the car turns. An index outside the list changes nothing.
    void SetSteering(int i);
    /// Selects every model whose wheel is `steer`, one after the other.
    void SetSteerTransform(const engine::Ref<engine::Transform>& steer);

private:
    void Start() override;

    int currentSteering_ = 0;
    engine::Ref<Vantor::VehicleController> vehicleController_;
    engine::Ref<Vantor::CarController> carController_;
};

}  // namespace KorvelStudios
