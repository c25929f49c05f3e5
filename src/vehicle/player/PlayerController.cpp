/*
 * Binds the player to a vehicle, and the followers in InitializeObjects along with it. Initialize
 * runs the base first, which releases a vehicle bound earlier through the Uninitialize override,
 * then connects collisions, followers and the audio listener, and announces the vehicle last.
 * Uninitialize undoes the binding and stops a car's engine.
 */
#include "vehicle/player/PlayerController.h"

#include "vehicle/body/CarController.h"
#include "vehicle/common/Settings.h"
#include "vehicle/sound/VehicleSFX.h"

namespace Vantor {

using namespace engine;

PlayerController& PlayerController::GetOrCreatePlayerController() {
    if (!Instance) Instance = Instantiate();
    return *Instance;
}

PlayerController& PlayerController::Instantiate() {
    const ResourcesSettings& resources = B::ResourcesSettings();
    const Template& chosen = GameSettings::IsMobilePlatform() ? resources.PlayerControllerTemplate_ForMobile
                                                              : resources.PlayerControllerTemplate;
    return *chosen.Instantiate().Get<PlayerController>();
}

void PlayerController::OnCreate() {
    // The first controller created claims Instance; later ones leave it alone as long as that one
    // exists.
    if (!Instance) Instance = this;
}

void PlayerController::OnDestroy() {
    if (Vehicle()) Vehicle()->IsPlayerVehicle = false;
}

bool PlayerController::Initialize(Ref<VehicleController> vehicle) {
    if (!InitializePlayer::Initialize(vehicle)) {
        Destroy(object());
        return false;
    }
    vehicle->OnCollision.Connect(this, OnCollision.Snapshot());
    // A copy, since binding a follower may add another.
    for (const auto& follower : std::vector(InitializeObjects))
        if (follower) follower->Initialize(vehicle);
    vehicle->IsPlayerVehicle = true;
    if (Car() && NeedAddAudiolistinerToCar && Car()->VehicleSFX()) Car()->VehicleSFX()->AddStudioListiner();
    OnInitialize(vehicle);
    return true;
}

void PlayerController::Uninitialize() {
    // The base call below clears Car() and Vehicle(), so everything that needs them has to come
    // before it.
    if (Car()) {
        if (NeedAddAudiolistinerToCar && Car()->VehicleSFX()) Car()->VehicleSFX()->RemoveStudioListiner();
        Car()->StopEngine();
    }
    if (Vehicle()) {
        Vehicle()->OnCollision.Disconnect(this);
        Vehicle()->IsPlayerVehicle = false;
    }
    InitializePlayer::Uninitialize();
    for (const auto& follower : std::vector(InitializeObjects))
        if (follower) follower->Uninitialize();
}

void PlayerController::EnterInCar(Ref<CarController> car) {
    Initialize(car);
    CanExitFromCar = true;
}

void PlayerController::ExitFromCar() {
    if (!CanExitFromCar) return;
    // A Ref of its own, since Car() is empty after Uninitialize and the handlers are still given
    // the car that was left.
    const Ref<CarController> left = Car();
    Uninitialize();
    OnExitAction(left);
}

void PlayerController::ForceStopCar(bool value) {
    if (Car()) Car()->BlockControl = Car()->ForceStop = value;
    // If the player was stopped in one car and has since got out, Car() is empty, and that car
    // gets its controls back through forceStopped_.
    if (!value && forceStopped_) forceStopped_->BlockControl = forceStopped_->ForceStop = false;
    if (!value || Car()) forceStopped_ = value ? Car() : nullptr;
}

void PlayerController::SetWorldPos(const Transform& targetPoint) {
    transform().SetPose(targetPoint.WorldPose());
}

}  // namespace Vantor
