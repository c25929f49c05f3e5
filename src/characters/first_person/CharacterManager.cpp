/*
 * Switches the local player between walking and driving, and keeps the pose from which he resumes.
 * Entering a vehicle deactivates the walker and hides his controls; leaving it brings the controls
 * and the main camera back to him, sets him beside the vehicle and wakes him. `Save` stores his
 * last safe pose, which `Start` restores if there is one.
 */
#include "characters/first_person/CharacterManager.h"

#include "characters/VehicleExit.h"
#include "characters/first_person/CharacterUI.h"
#include "characters/first_person/FirstPersonController.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/ui/UIFade.h"
#include "vehicle/body/VehicleController.h"

namespace KorvelStudios {

using namespace engine;
using Vantor::VehicleController;

namespace {

void ShowControls(bool shown) {
    if (Character::CharacterUI::Instance) Character::CharacterUI::Instance->object().SetActive(shown);
}

/// Looking at the road ahead of it.
void PlaceBeside(Character::PlayerController& walker, VehicleController& vehicle) {
    // The aim is a point 5 units ahead of the vehicle's origin, not its heading: a walker 1.5 to
    // the side turns about 17 degrees inward.
    const Vec3 position = CharacterManager::GetVehicleExitPosition(vehicle);
    walker.SetPositionAndRotation(position,
                                  LookRotation(vehicle.transform().TransformPoint(kForward * 5.f) - position));
}

}  // namespace

void CharacterManager::OnCreate() {
    constexpr double kEditorStartUp = 3.0;  // seconds
    // The first manager keeps the role, and a later one does not replace it while it lives.
    if (!instance) instance = this;
    // In the editor a manager made in the first three seconds drops the saved pose, before `Start`
    // could restore it. One made at 10 s keeps it.
    if (Device::IsEditor() && Time::Now() <= kEditorStartUp) playerState.Reset();
    if (localCharacter) Initialize(*localCharacter);
}

void CharacterManager::Start() {
    if (!localCharacter || !playerState.hasSavedPosition()) return;
    localCharacter->SetPosition(playerState.lastPlayerPosition);
    localCharacter->SetRotation(playerState.lastPlayerRotation);
}

void CharacterManager::Initialize(Character::PlayerController& characterController) {
    localCharacter = characterController;
    characterController.SetInputs(characterInputs);
    characterController.isLocal = true;
}

void CharacterManager::Save() {
    const auto walker = Walker();
    if (!walker) return;
    walker->CheckSafePosition();
    // The last safe pose is stored, not the present one, so the check has to come before this
    // read.
    playerState = {walker->lastSafePosition, walker->lastSafeRotation};
}

void CharacterManager::EnterVehicle(VehicleController& vehicle) {
    if (instance) instance->playerControllVehicle = vehicle;
    // Without a walker the vehicle is still recorded and the controls are still hidden.
    if (Walker()) Walker()->object().SetActive(false);
    ShowControls(false);
}

void CharacterManager::ExitVehicle(VehicleController& vehicle) {
    ShowControls(true);
    const auto walker = Walker();
    if (!walker) return;
    walker->firstPersonController->ResetInputs();
    if (const Ref<Camera> camera = Camera::Main()) {
        camera->transform().SetParent(walker->firstPersonController->CameraPivot);
        // The pose is relative to the parent, so it is zeroed after the camera has moved to the
        // pivot, which puts the view exactly there.
        camera->transform().SetLocalPose(kZero, kIdentity);
    }
    // The walker is moved while still inactive, so he does not wake where he got in.
    PlaceBeside(*walker, vehicle);
    walker->object().SetActive(true);
}

void CharacterManager::TeleportToPlayerVehicle() {
    const Ref<VehicleController> car = PlayerCarManager::playerOwnVehicle.controller;
    if (!instance || !car) return;
    UIFade::FadeInOut(1.f);
    const auto place = [car] {
        // Both are tested again because the car or the walker may be gone by the time the delay of
        // half a second ends.
        if (car && Walker()) PlaceBeside(*Walker(), *car);
    };
    SequenceEvent::CallDelay(instance, place, 0.5f);
}

Vec3 CharacterManager::GetVehicleExitPosition(VehicleController& vehicle) {
    constexpr float kWaistHeight = 0.9f;
    const Vec3 position = VehicleExit::Find(vehicle, instance ? instance->ExitCheckLayerMask : 0, kWaistHeight);
    // The dot product is the sideways distance from the vehicle's origin, negative on the left:
    // -1.5 counts as left, -0.5 does not. The result only decides the log line, and the position
    // is returned unchanged.
    const bool onTheLeft = Dot(position - vehicle.transform().Position(), vehicle.transform().Right()) < -kWaistHeight;
    if (onTheLeft && !VehicleExit::CheckRightSteering(vehicle)) Log::Info("saindo pelo lado esquerdo");
    return position;
}

}  // namespace KorvelStudios
