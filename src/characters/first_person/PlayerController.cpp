/*
 * Ties the walker's parts together: registers him with the CharacterManager, shares one input
 * reader with the controller and records his last grounded pose. Position goes straight to the
 * transform, but rotation must go through FirstPersonController, whose Look would overwrite a
 * direct turn.
 */
#include "characters/first_person/PlayerController.h"

#include "characters/first_person/CharacterManager.h"
#include "characters/first_person/EnterVehiclePlayer.h"
#include "characters/first_person/FirstPersonController.h"

namespace KorvelStudios::Character {

using namespace engine;

void PlayerController::Start() {
    enterVehicleComponent = object().Get<EnterVehiclePlayer>();
    // A walker who is already registered keeps his place; a later one does not replace him here.
    if (control && !CharacterManager::Walker()) GetInit();
}

void PlayerController::GetInit() {
    if (CharacterManager::instance) CharacterManager::instance->Initialize(*this);
}

void PlayerController::SetInputs(Ref<BrambleInputs> reader) {
    firstPersonController->inputs = inputs = reader;
}

void PlayerController::SetRotation(Vec2 rotation) {
    firstPersonController->currentRotation = rotation;
}

void PlayerController::SetRotation(Quat rotation) {
    const Vec3 angles = EulerAngles(rotation);
    firstPersonController->SetRotation({WrapAngle(angles.y), WrapAngle(angles.x)});
}

void PlayerController::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void PlayerController::CheckSafePosition() {
    constexpr float kInterval = 0.2f;
    checkSafePositionTimer_ += Time::RealDelta();
    if (checkSafePositionTimer_ < kInterval) return;
    // The timer restarts before the ground test, so a try made in the air waits another 0.2 s and
    // the older pose stands.
    checkSafePositionTimer_ = 0.f;
    if (!firstPersonController->Grounded()) return;
    lastSafePosition = transform().Position();
    lastSafeRotation = firstPersonController->currentRotation;
}

}  // namespace KorvelStudios::Character
