#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace Vantor {
class CameraController;
class VehicleController;
}  // namespace Vantor

namespace KorvelStudios {

/// Tells the car's seated figure when the player's camera goes to the driver's eyes and back.
class CameraInVehicle : public engine::Component {
public:
    engine::Signal<bool> OnFirstCameraChange;
    bool currentFirstPersonCameraState = false;

    /// The camera rig bound to the player's vehicle; empty while there is none.
    engine::Ref<Vantor::CameraController> VehicleCamera();

private:
    void Start() override;
    void Update() override;

    engine::Ref<Vantor::CameraController> currentCamera_;
    engine::Ref<Vantor::VehicleController> vc_;
};

}  // namespace KorvelStudios
