/*
 * Moves the player between walking and driving. The detector's ray signals maintain nearVehicle_,
 * and Update turns the input into a PlayerCarManager call. The enter and exit signals of
 * PlayerCarManager do the rest: they spawn the driver and switch the walker off, then later bind
 * him again and put him beside the car. currentVehicle_ is kept by Uninitialize, because the exit
 * handler compares against it.
 */
#include "characters/walker/CharacterEnterExitVehicleManager.h"

#include "characters/Hooks.h"
#include "characters/VehicleExit.h"
#include "characters/walker/CharacterControllerManager.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "vehicle/body/VehicleController.h"

namespace KorvelStudios {

using namespace engine;
using Vantor::VehicleController;

namespace {

Ref<CharacterDetector> DetectorOf(Ref<PlayerCharacter> character) {
    return character ? character->object().Get<CharacterDetector>() : nullptr;
}

}  // namespace

Ref<CharacterEnterExitVehicleManager> CharacterEnterExitVehicleManager::Find() {
    const Ref<CharacterControllerManager> manager = CharacterControllerManager::Instance;
    return manager ? manager->GetCompoent<CharacterEnterExitVehicleManager>() : nullptr;
}

void CharacterEnterExitVehicleManager::OnCreate() {
    inputHandlerSettings.Initialize(object());
}

void CharacterEnterExitVehicleManager::OnEnable() {
    // Uninitialize can leave these connections standing during a drive, so they are cleared before
    // connecting again.
    StopListeningToVehicles();
    PlayerCarManager::OnEnterVehicle.Connect(this, &CharacterEnterExitVehicleManager::PlayerCarManager_OnEnterVehicle);
    PlayerCarManager::OnExitVehicle.Connect(this, &CharacterEnterExitVehicleManager::PlayerCarManager_OnExitVehicle);
}

void CharacterEnterExitVehicleManager::StopListeningToVehicles() {
    PlayerCarManager::OnEnterVehicle.Disconnect(this);
    PlayerCarManager::OnExitVehicle.Disconnect(this);
}

bool CharacterEnterExitVehicleManager::Initialize(Ref<PlayerCharacter> character) {
    lapsedTime_ = 0.f;
    nearVehicle_ = currentVehicle_ = nullptr;
    // The base comes first here: when it is already bound it unbinds, which would cut the new connections.
    const bool bound = InitializeCharacter::Initialize(character);
    if (const Ref<CharacterDetector> detector = DetectorOf(character)) {
        detector->OnEnterRaycastDetect.Connect(this, &CharacterEnterExitVehicleManager::OnFaced);
        detector->OnExitRaycastDetect.Connect(this, &CharacterEnterExitVehicleManager::OnTurnedAway);
    }
    return bound;
}

void CharacterEnterExitVehicleManager::Uninitialize() {
    nearVehicle_ = nullptr;
    lapsedTime_ = 0.f;
    // During a drive the exit signal must still arrive, as its handler is what binds the walker
    // again.
    if (!currentVehicle_) StopListeningToVehicles();
    // This comes before the base unbinds, because the detector is found through Character().
    if (const Ref<CharacterDetector> detector = DetectorOf(Character())) {
        detector->OnEnterRaycastDetect.Disconnect(this);
        detector->OnExitRaycastDetect.Disconnect(this);
    }
    InitializeCharacter::Uninitialize();
}

void CharacterEnterExitVehicleManager::OnFaced(CharacterDetector::DetectInfo info) {
    // The ray may hit a part of the car, so the vehicle is looked for upwards. A target with no
    // vehicle above it leaves nearVehicle_ as it was.
    if (const Ref<VehicleController> vehicle = info.targetDetected->GetInParent<VehicleController>())
        nearVehicle_ = vehicle;
}

void CharacterEnterExitVehicleManager::OnTurnedAway(CharacterDetector::DetectInfo info) {
    // Turning away from some other target must not forget the vehicle he faces now.
    if (info.targetDetected->GetInParent<VehicleController>() == nearVehicle_) nearVehicle_ = nullptr;
}

void CharacterEnterExitVehicleManager::Update() {
    if (!HasCharacter()) return;
    // Counting stops at safeTime; with frames of 0.02 s that takes about 25 of them.
    if (lapsedTime_ < safeTime) lapsedTime_ += Time::Delta();
    if (nearVehicle_ && !currentVehicle_ && lapsedTime_ >= safeTime && inputHandlerSettings.GetBool("EnterVehicle")) {
        PlayerCarManager::EnterVehicle(*nearVehicle_);
        lapsedTime_ = 0.f;
    }
}

void CharacterEnterExitVehicleManager::PlayerCarManager_OnEnterVehicle(Ref<VehicleController> vehicle) {
    if (!HasCharacter() || currentVehicle_ || !vehicle) return;
    // Set before the walker is switched off: an Uninitialize that found it empty would drop the
    // vehicle signals, and the exit would go unheard.
    currentVehicle_ = vehicle;
    CharacterHooks::SpawnDriver(*vehicle, *Character());
    if (const auto manager = object().GetInParent<CharacterControllerManager>()) manager->DisableCharacter();
}

void CharacterEnterExitVehicleManager::PlayerCarManager_OnExitVehicle(Ref<VehicleController> vehicle) {
    // A bound character is already on foot, and another vehicle's exit does not concern him.
    if (IsInitialized() || vehicle != currentVehicle_) return;
    const auto manager = object().GetInParent<CharacterControllerManager>();
    // Binding comes before the teleport, which needs Actor().
    if (manager && manager->Character()) manager->Initialize(manager->Character());
    // A car that was destroyed under the player leaves him where he got in.
    if (!vehicle) return;
    if (Actor()) TeleportCharacterToSideVehicle(*vehicle);
    CharacterHooks::DestroyDriver(*vehicle);
}

void CharacterEnterExitVehicleManager::TeleportCharacterToSideVehicle(VehicleController& vehicle) {
    // Only the yaw is taken over: a car at (10, 90, 5) degrees leaves him upright at (0, 90, 0).
    Actor()->Teleport(GetVehicleExitPosition(vehicle), Euler(0.f, vehicle.transform().EulerAngles().y, 0.f));
}

Vec3 CharacterEnterExitVehicleManager::GetVehicleExitPosition(Ref<VehicleController> vehicle) const {
    return vehicle ? VehicleExit::Find(*vehicle, ObstacleLayers, 0.f) : Character()->transform().Position();
}

}  // namespace KorvelStudios
