#include "app/Wiring.h"

namespace app {
namespace {

/// The shell's own services.
void ConnectShell() {}

/// The vehicle simulation and what follows a car.
void ConnectVehicles() {}

/// The garage and the player's car.
void ConnectPlayerVehicles() {}

/// Lamps, doors and the rest of a car's equipment.
void ConnectCarEquipment() {}

/// The walkers.
void ConnectCharacters() {}

/// The map and the GPS.
void ConnectMap() {}

/// Traffic, day and night, and the world's limits.
void ConnectWorld() {}

/// Places, fuel and jobs.
void ConnectJobs() {}

}  // namespace

void ConnectHooks() {
    ConnectShell();
    ConnectVehicles();
    ConnectPlayerVehicles();
    ConnectCarEquipment();
    ConnectCharacters();
    ConnectMap();
    ConnectWorld();
    ConnectJobs();
}

}  // namespace app
