/*
 * Opens the workshop's scene for a player who is in a vehicle and not occupied by a job.
 */
#include "places/locations/VehicleCustomsLocation.h"

#include "places/Hooks.h"
#include "shell/flow/GameScene.h"

namespace KorvelStudios {

bool VehicleCustomsLocation::CanEnter() const {
    return !PlacesHooks::IsWorking() && PlacesHooks::IsPlayerInVehicle();
}

void VehicleCustomsLocation::Enter() {
    if (CanEnter()) GameScene::LoadGameScene(GameScene::vehicleCustomsScene);
}

}  // namespace KorvelStudios
