/*
 * Replaces the car behind the menu in two steps, an immediate removal and a delayed spawn.
 */
#include "player_vehicles/garage/MainMenuVehicleSpawner.h"

#include "player_vehicles/garage/VehicleManager.h"

namespace KorvelStudios {

void MainMenuVehicleSpawner::OnCreate() {
    if (!Instance) Instance = this;
}

void MainMenuVehicleSpawner::SpawnVehicle() {
    // Drops a spawn that is still waiting, so two calls within half a second bring one car.
    StopAllRoutines();
    Destroy(currentVehicle);
    Run(SpawnSoon());
}

engine::Routine MainMenuVehicleSpawner::SpawnSoon() {
    co_await engine::Seconds(0.5f);
    currentVehicle =
        VehicleManager::Spawn_CurrentPlayer_SelectedVehicle(transform().Position(), transform().Rotation());
}

}  // namespace KorvelStudios
