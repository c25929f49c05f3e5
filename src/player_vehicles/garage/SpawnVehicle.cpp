/*
 * Waits a tenth of a second after Start and then, for the CurrentPlayerSelected type, has
 * VehicleManager place the car at this component's own position and rotation.
 */
#include "player_vehicles/garage/SpawnVehicle.h"

#include "player_vehicles/garage/VehicleManager.h"

namespace KorvelStudios {

void SpawnVehicle::Start() {
    Run(SpawnSoon());
}

engine::Routine SpawnVehicle::SpawnSoon() {
    co_await engine::Seconds(0.1f);
    if (spawnVehicleType == SpawnVehicleType::CurrentPlayerSelected)
        VehicleManager::Spawn_CurrentPlayer_SelectedVehicle(transform().Position(), transform().Rotation());
}

}  // namespace KorvelStudios
