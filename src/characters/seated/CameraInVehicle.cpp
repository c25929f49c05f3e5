/*
 * Polls the player's camera each frame and fires OnFirstCameraChange when the active preset goes
 * into or out of first person. It stays quiet unless the figure's car is the player's vehicle.
 */
#include "characters/seated/CameraInVehicle.h"

#include "vehicle/body/VehicleController.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/player/PlayerController.h"

namespace KorvelStudios {

using namespace engine;

Ref<Vantor::CameraController> CameraInVehicle::VehicleCamera() {
    // A camera once found is kept, which spares the search through the list.
    if (currentCamera_ || !Vantor::PlayerController::Instance) return currentCamera_;
    for (const auto& entry : Vantor::PlayerController::Instance->InitializeObjects)
        if (auto* camera = dynamic_cast<Vantor::CameraController*>(entry.Get())) return currentCamera_ = camera;
    return {};
}

void CameraInVehicle::Start() {
    vc_ = object().GetInParent<Vantor::VehicleController>();
}

void CameraInVehicle::Update() {
    if (!vc_ || !vc_->IsPlayerVehicle) return;
    const Ref<Vantor::CameraController> camera = VehicleCamera();
    if (!camera || camera->CameraPresets.empty()) return;
    const bool firstPerson = camera->ActivePreset().IsFirstPerson;
    if (firstPerson == currentFirstPersonCameraState) return;
    // Stored before the signal fires, so a listener that reads the field gets the new state.
    currentFirstPersonCameraState = firstPerson;
    OnFirstCameraChange(firstPerson);
}

}  // namespace KorvelStudios
