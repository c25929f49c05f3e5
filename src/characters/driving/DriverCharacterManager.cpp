#include "characters/driving/DriverCharacterManager.h"

#include "characters/driving/CharacterDrivingPose.h"
#include "characters/driving/IKDriving.h"
#include "characters/walker/PlayerCharacter.h"
#include "engine/core/Routine.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/Parameters.h"

namespace KorvelStudios {

using namespace engine;

namespace {

/// The model's components run their enable steps once more when the car has settled around it, so that the hands take
/// up the wheel again and the pose is placed anew. It is the copy's, and ends when the copy is gone.
Routine ReEnableAfterSettling(Ref<SceneObject> copy) {
    constexpr int kSettlingFrames = 5;
    co_await Frames(kSettlingFrames);
    if (!copy) co_return;
    copy->SetActive(false);
    copy->SetActive(true);
}

}  // namespace

void DriverCharacterManager::OnEnable() {
    Settings::GameSettings::OnApplySettings.Connect(this, &DriverCharacterManager::OnApplySettings);
}

void DriverCharacterManager::OnDisable() {
    Settings::GameSettings::OnApplySettings.Disconnect(this);
}

void DriverCharacterManager::Start() {
    if (!SteeringWheelManager)
        if (const Ref<Transform> parent = transform().Parent())
            SteeringWheelManager =
                parent->object().GetInChildren<KorvelStudios::SteeringWheelManager>(Inactive::Include);
    if (SteeringWheelManager)
        SteeringWheelManager->OnSteeringSelect.Connect(this,
                                                       &DriverCharacterManager::SteeringWheelManager_OnSteeringSelect);
}

void DriverCharacterManager::SpawnDriver(PlayerCharacter& playerCharacter) {
    if (!playerCharacter.DriverTemplate) return;
    SceneObject& copy = playerCharacter.DriverTemplate.Instantiate(transform());
    copy.transform().SetLocalPose(kZero, kIdentity);
    copy.SetActive(true);
    driver_ = copy;
    StartRoutine(copy, ReEnableAfterSettling(copy));
    // Entering in the driver's-eye view brings no change of view, so the new body must hear of it now.
    UpdateFirstPersonViewState();
}

void DriverCharacterManager::DestroyDriver() {
    for (const Ref<IKDriving>& driving : object().GetAllInChildren<IKDriving>()) Destroy(driving->object());
    driver_ = nullptr;
}

void DriverCharacterManager::UpdateFirstPersonState(bool firstPersonState) {
    currentFirstPersonState = firstPersonState;
    UpdateFirstPersonViewState();
}

void DriverCharacterManager::UpdateFirstPersonViewState() {
    // Photo mode shows the whole driver whatever the view.
    const bool photoMode = inPhotoMode;
    for (const Ref<CharacterDrivingPose>& pose : object().GetAllInChildren<CharacterDrivingPose>()) {
        pose->skinnedMeshEnabled = !currentFirstPersonState || GameplaySettingsParameters::fp_hands || photoMode;
        pose->UpdateSkinnedMeshesEnableState();
        pose->isFirstPersonView = currentFirstPersonState && !photoMode;
        pose->UpdateFirstPerson();
    }
}

void DriverCharacterManager::SetupIKDriver(IKDriving& ik_driving_character) {
    if (!SteeringWheelManager) return;
    ik_driving_character.steeringWheelParent = SteeringWheelManager->transform();
    ik_driving_character.steeringWheel = SteeringWheelManager->currentWheel();
}

void DriverCharacterManager::SetupDriverPose(CharacterDrivingPose& drivingPose) {
    drivingPose.isFirstPersonView = currentFirstPersonState;
}

void DriverCharacterManager::OnApplySettings() {
    UpdateFirstPersonViewState();
}

void DriverCharacterManager::OnPhotoModeUpdate(bool enabled) {
    inPhotoMode = enabled;
    UpdateFirstPersonViewState();
}

void DriverCharacterManager::SteeringWheelManager_OnSteeringSelect(SteeringWheelManager::SteeringWheel steering) {
    for (const Ref<IKDriving>& driving : object().GetAllInChildren<IKDriving>()) driving->steeringWheel = steering;
}

}  // namespace KorvelStudios
