#include "app/Wiring.h"

#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapUI.h"
#include "shell/Hooks.h"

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
void ConnectMap() {
    using namespace KorvelStudios;
    using Game::Map::GameMap, Game::Map::MapUI;
    ShellHooks::HasMap.Connect([] { return GameMap::instance && MapUI::instance; });
    ShellHooks::OpenMap.Connect([] {
        if (MapUI::instance) MapUI::instance->Open();
    });
    ShellHooks::StartMapPreview.Connect([] { MapUI::OnPreviewMap(true); });
    ShellHooks::StopMapCamera.Connect([] { GameMap::SetCameraMapEnabled(false); });
    ShellHooks::IsFullScreenPanelOpen.Connect([] { return MapUI::instance && MapUI::instance->isOpen; });
    ShellHooks::CloseTopBarScreens.Connect(engine::Owner::Forever(), [] {
        if (MapUI::instance) MapUI::instance->Close();
    });
}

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
