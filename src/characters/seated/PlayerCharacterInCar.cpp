/*
 * Spawns the player's saved character as a child of the seat, then switches the copy on and off as
 * the car's state and the camera view change. Start fills playerCharacter once; Update compares
 * ShouldShow with characterEnabled and touches the object only when they differ. With no character
 * to spawn, playerCharacter stays null and Update has nothing to do.
 */
#include "characters/seated/PlayerCharacterInCar.h"

#include "characters/seated/DriverCharacter.h"
#include "characters/selection/CharactersData.h"
#include "shell/settings/Parameters.h"
#include "vehicle/body/CarController.h"
#include "vehicle/camera/CameraController.h"

namespace KorvelStudios {

using namespace engine;

void PlayerCharacterInCar::Start() {
    carController = object().GetInParent<Vantor::CarController>();
    if (Character) Character->object().SetActive(false);
    const Template chosen = CharactersData::Instance()->GetPlayerSelectedCharacter();
    // No character to choose from: the seat stays empty.
    if (!chosen) return;
    SceneObject& copy = chosen.Instantiate(transform().Position(), transform().Rotation(), transform());
    playerCharacter = copy;
    // The chosen figure takes the placeholder's place here. Inactive children count too, so a
    // DriverCharacter that is switched off in the template is still found.
    Character = copy.GetInChildren<DriverCharacter>(Inactive::Include);
    characterEnabled = carController && (carController->IsPlayerVehicle || !carController->IsLocalVehicle);
    copy.SetActive(characterEnabled);
}

bool PlayerCharacterInCar::ShouldShow() const {
    // Nothing washes cars yet, so no car is ever inside a wash.
    return carController && carController->IsPlayerVehicle && carController->IsLocalVehicle &&
           (!Vantor::CameraController::isFirstPersonCamera || GameplaySettingsParameters::fp_hands);
}

void PlayerCharacterInCar::Update() {
    if (!playerCharacter) return;
    const bool show = ShouldShow();
    if (show == characterEnabled) return;
    playerCharacter->SetActive(show);
    characterEnabled = show;
}

}  // namespace KorvelStudios
