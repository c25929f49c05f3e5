/*
 * Binds a component to one vehicle at a time and hides its object on release; Start leaves a
 * binding made before it untouched.
 */
#include "vehicle/player/InitializePlayer.h"

#include "engine/core/Log.h"
#include "vehicle/body/CarController.h"

namespace Vantor {

using namespace engine;

void InitializePlayer::Start() {
    if (initialized_) return;
    if (TargetVehicle) {
        Initialize(TargetVehicle);
    } else {
        object().SetActive(false);
    }
}

bool InitializePlayer::Initialize(Ref<VehicleController> vehicle) {
    // Virtual, so a derived class lets go of the old vehicle here. It also deactivates the object,
    // hence SetActive(true) comes after it.
    if (initialized_) Uninitialize();
    object().SetActive(true);
    TargetVehicle = vehicle_ = vehicle;
    car_ = vehicle.As<CarController>();
    initialized_ = bool(vehicle);
    if (!initialized_) Log::Error("Error initialize player: Car is null");
    return initialized_;
}

void InitializePlayer::Uninitialize() {
    vehicle_ = nullptr;
    car_ = nullptr;
    initialized_ = false;
    object().SetActive(false);
}

}  // namespace Vantor
