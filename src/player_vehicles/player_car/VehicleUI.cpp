/*
 * Chooses in each frame which of the car's buttons are visible, from its speed, its tilt and its
 * doors. Initialize resets the screen for the new car and finds its doors. The presses are passed
 * on to PlayerController, PlayerCarManager and VehicleDoors.
 */
#include "player_vehicles/player_car/VehicleUI.h"

#include "engine/ui/Canvas.h"
#include "player_vehicles/equipment/VehicleDoors.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/ui/UIEffects.h"
#include "vehicle/body/CarController.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;
using Vantor::PlayerController;

namespace KorvelStudios {
namespace {

// 3.6 and 54 km/h.
constexpr float kStandingSpeed = 1.f, kTrunkSpeed = 15.f;  // m/s

}  // namespace

void VehicleUI::OnCreate() {
    if (!Instance) Instance = this;
}

bool VehicleUI::Initialize(Ref<Vantor::VehicleController> vehicle) {
    // Hidden until Update has judged the new car; UnHide also undoes a Hide left from the last
    // one.
    upsideDownVehicle->SetActive(false);
    UnHide();
    vehicleDoors = vehicle ? vehicle->object().Get<VehicleDoors>() : nullptr;
    return InitializePlayer::Initialize(vehicle);
}

void VehicleUI::Update() {
    if (!IsInitialized() || !Car()) return;
    const float speed = Car()->CurrentSpeed();
    const bool standing = speed < kStandingSpeed;
    exitCarButton->SetActive(standing && PlayerController::Instance->CanExitFromCar);
    // The tilt comes from the car the world follows, whose record PlayerCarManager refreshes, not
    // from Car().
    upsideDownVehicle->SetActive(standing && PlayerCarManager::player_targetVehicle.IsUpsideDown);
    // A negative gear hides the trunk button, as does a car without doors or a trunk.
    trunkDoor->SetActive(vehicleDoors && vehicleDoors->trunk && speed <= kTrunkSpeed && Car()->CurrentGear() >= 0);
}

ui::CanvasGroup& VehicleUI::cg() {
    // The group is added on first use, so the object need not carry one.
    return object().GetOrAdd<ui::CanvasGroup>();
}

void VehicleUI::SetShown(bool shown) {
    cg().SetShown(shown);
}

void VehicleUI::Fade(bool value, float duration) {
    if (Instance) UIEffects::Fade(Instance->cg(), value, duration, true);
}

void VehicleUI::ExitVehicle() {
    PlayerController::Instance->ExitFromCar();
}

void VehicleUI::ResetVehiclePosition() {
    PlayerCarManager::ResetPlayerVehiclePosition();
}

void VehicleUI::ToggleTrunk() {
    if (vehicleDoors) vehicleDoors->SetOpenTrunk();
}

}  // namespace KorvelStudios
