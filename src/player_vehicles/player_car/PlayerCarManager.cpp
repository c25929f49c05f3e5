/*
 * Tracks the player's cars in three static records: his own, the one taken most recently, and the
 * one the world follows. Start spawns the own car at the remembered pose, or else at the scene's
 * starting point, and puts the player back in it if he was driving it. Entering and leaving go
 * through the PlayerController, while Initialize and Uninitialize update the records and send the
 * signals. Save fills playerCarState, which the next scene's Start reads.
 */
#include "player_vehicles/player_car/PlayerCarManager.h"

#include "engine/physics/Rigidbody.h"
#include "engine/platform/Device.h"
#include "places/world/RepositionPlayer.h"
#include "player_vehicles/Hooks.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SequenceEvent.h"
#include "vehicle/body/CarController.h"
#include "vehicle/player/PlayerController.h"

namespace KorvelStudios {

using namespace engine;
using Vantor::PlayerController;
using Vantor::VehicleController;

namespace {

constexpr float kReenterDelay = 0.7f;
constexpr double kEditorStartUp = 3.0;  // seconds

// Null while nobody is driving, so comparing the result with a real car is then false.
Ref<VehicleController> DrivenVehicle() {
    return PlayerCarManager::IsPlayerInVehicle() ? PlayerController::Instance->Vehicle() : nullptr;
}

void MoveTargetToSafePosition() {
    const VehicleComponents car = PlayerCarManager::player_targetVehicle;
    if (!car) return;
    // The callback holds a copy of the record, so the car that was followed when the search began
    // is the one that moves, even if the target changes meanwhile.
    RepositionPlayer::FindSafePosition(car.transform()->Position(), [car](Vec3 position, Quat rotation) {
        PlayerCarManager::SetVehiclePosition(car, position, rotation);
    });
}

}  // namespace

Ref<PlayerController> PlayerCarManager::Vantor_PlayerController() {
    return PlayerController::Instance;
}

bool PlayerCarManager::IsPlayerInVehicle() {
    return PlayerController::Instance && PlayerController::Instance->IsInitialized();
}

void PlayerCarManager::OnCreate() {
    if (!instance) instance = this;
    // playerCarState is static and outlives scenes. In the editor it is cleared during the first
    // three seconds, so that a run does not begin with a remembered pose; later scene loads keep
    // it.
    if (Device::IsEditor() && Time::Now() <= kEditorStartUp) playerCarState.Reset();
}

void PlayerCarManager::Start() {
    if (TargetVehicle && !IsInitialized()) Initialize(TargetVehicle);
    RegisterWithController();

    const PlayerCarState& state = playerCarState;
    // A position at the origin counts as none saved, and the scene's starting point is used
    // instead.
    const Pose pose = state.hasSavedPosition() ? Pose{state.lastPlayerCarPosition, state.lastPlayerCarRotation}
                                               : initialVehiclePosition->WorldPose();
    SpawnCurrentSelectedVehicle(pose.position, pose.rotation, false);
    // Comes after the spawn, because that is what fills playerOwnVehicle. It also replaces a
    // target set by Initialize above.
    player_targetVehicle.SetVehicle(playerOwnVehicle.gameObject());

    if (!state.playerInsideCarState) return;
    const auto enterOwnCar = [] {
        // Tested again when the delay ends, since the car can be gone by then.
        if (playerOwnVehicle) EnterVehicle(*playerOwnVehicle.controller);
    };
    SequenceEvent::CallDelay(this, enterOwnCar, kReenterDelay);
}

void PlayerCarManager::RegisterWithController() {
    const Ref<PlayerController> controller = PlayerController::Instance;
    if (!controller) return;
    auto& bound = controller->InitializeObjects;
    // Searching first keeps this object from being listed twice.
    if (std::ranges::find(bound, Ref<InitializePlayer>(this)) == bound.end()) bound.emplace_back(this);
    controller->OnExitAction.Connect(controller,
                                     [](Ref<Vantor::CarController>) { PlayerVehicleHooks::CloseFuelAlerts(); });
}

void PlayerCarManager::Update() {
    if (player_targetVehicle) player_targetVehicle.position = player_targetVehicle.transform()->Position();
    // Runs for an empty record too, which sets IsUpsideDown back to false once the car is gone.
    player_targetVehicle.CheckVehicleUpsideDown();
}

void PlayerCarManager::OnDestroy() {
    if (PlayerController::Instance)
        std::erase(PlayerController::Instance->InitializeObjects, Ref<InitializePlayer>(this));
}

bool PlayerCarManager::Initialize(Ref<VehicleController> vehicle) {
    if (vehicle) {
        // Both records are filled before the signals go out, so listeners that read them find the
        // new car. A null vehicle leaves the records alone and sends nothing.
        playerControlledVehicle.SetVehicle(vehicle->object());
        player_targetVehicle.SetVehicle(vehicle->object());
        OnUpdateVehicle(playerControlledVehicle);
        OnEnterVehicle(vehicle);
    }
    return InitializePlayer::Initialize(vehicle);
}

void PlayerCarManager::Uninitialize() {
    // The followed car may have been destroyed while in use; the world then falls back to the own
    // car.
    if (!player_targetVehicle) player_targetVehicle.SetVehicle(playerOwnVehicle.gameObject());
    OnExitVehicle(Vehicle());
    InitializePlayer::Uninitialize();
    object().SetActive(true);
}

void PlayerCarManager::SpawnCurrentSelectedVehicle(Vec3 position, Quat rotation, bool enter) {
    // If no car could be spawned, the record is left empty, and neither the signal nor the entry
    // follows.
    playerOwnVehicle.SetVehicle(VehicleManager::Spawn_CurrentPlayer_SelectedVehicle(position, rotation));
    if (!playerOwnVehicle) return;
    OnUpdateVehicle(player_targetVehicle);
    if (enter) EnterVehicle(*playerOwnVehicle.controller);
}

void PlayerCarManager::EnterVehicle(VehicleController& vehicle) {
    // Taking the car already driven changes nothing, not even CanExitFromCar. For another car the
    // controller is first released from the old one, and CanExitFromCar becomes true, so a caller
    // that wants the player kept inside must clear it afterwards.
    if (DrivenVehicle() == &vehicle) return;
    PlayerController& controller = PlayerController::GetOrCreatePlayerController();
    if (controller.IsInitialized()) controller.Uninitialize();
    controller.Initialize(vehicle);
    controller.CanExitFromCar = true;
    playerControlledVehicle.SetVehicle(vehicle.object());
}

void PlayerCarManager::EnterVehicle(SceneObject& vehicle) {
    EnterVehicle(*vehicle.Get<VehicleController>());
}

void PlayerCarManager::ExitVehicle() {
    if (IsPlayerInVehicle()) PlayerController::Instance->ExitFromCar();
}

void PlayerCarManager::SetVehiclePosition(const VehicleComponents& record, Vec3 position, Quat rotation) {
    if (!record) return;
    // The speeds are cleared first, or the car would carry its old motion into the new place. The
    // car needs a Rigidbody here.
    record.rigidbody->SetVelocity(kZero);
    record.rigidbody->SetAngularVelocity(kZero);
    record.transform()->SetPose(position, rotation);
}

void PlayerCarManager::ResetPlayerVehiclePosition() {
    // The player's own pause does not count: the pause screen has a reset button.
    if (PauseGameManager::IsPaused || PauseGameManager::IsFreezed) return;
    PauseGameManager::SetPaused(true);
    // The fade belongs to no scene object, so the step that lifts the pause does not depend on one
    // staying alive.
    SequenceEvent::DoFadeTransition(Owner::Forever(), MoveTargetToSafePosition,
                                    [] { PauseGameManager::SetPaused(false); });
}

void PlayerCarManager::Save() {
    if (!instance || !playerOwnVehicle) return;
    const Transform& car = *playerOwnVehicle.transform();
    // The flag is true when the player drives his own car. Saved from another car it is false, and
    // the next Start leaves him outside.
    playerCarState = {car.Position(), car.Rotation(), DrivenVehicle() == playerOwnVehicle.controller};
}

void PlayerCarManager::Delete_ControlledVehicle() {
    if (const Ref<VehicleController> driven = DrivenVehicle()) DeleteVehicle(driven->object());
}

void PlayerCarManager::DeleteVehicle(SceneObject& vehicleObj) {
    // The target moves to the own car before the object is destroyed. If the own car itself is
    // deleted, the target stays on it and reads as empty afterwards.
    if (player_targetVehicle.gameObject() == &vehicleObj && playerOwnVehicle)
        player_targetVehicle.SetVehicle(playerOwnVehicle.gameObject());
    Destroy(vehicleObj);
}

}  // namespace KorvelStudios
