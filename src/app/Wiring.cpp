#include "app/Wiring.h"

#include "characters/first_person/CharacterManager.h"
#include "characters/walker/CharacterUI.h"
#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapUI.h"
#include "places/Hooks.h"
#include "player_vehicles/equipment/VehicleDoors.h"
#include "player_vehicles/equipment/VehicleLightsManager.h"
#include "player_vehicles/garage/MainMenuVehicleSpawner.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/Hooks.h"
#include "vehicle/Hooks.h"
#include "vehicle/body/CarController.h"

namespace app {
namespace {

/// The shell's own services.
void ConnectShell() {}

/// The vehicle simulation and what follows a car.
void ConnectVehicles() {
    using namespace Vantor;
    using KorvelStudios::VehicleDoors, KorvelStudios::VehicleLightsManager;
    const engine::Owner forever = engine::Owner::Forever();
    VehicleHooks::OnTurnsCommand.Connect(forever, [](CarController& car, TurnsStates state) {
        if (const auto lights = car.object().Get<VehicleLightsManager>()) lights->TurnsEnable(state);
    });
    VehicleHooks::OnMainLightsCommand.Connect(forever, [](CarController& car) {
        if (const auto lights = car.object().Get<VehicleLightsManager>()) lights->SwitchMainLights();
    });
    VehicleHooks::OnTrunkCommand.Connect(forever, [](CarController& car) {
        if (const auto doors = car.object().Get<VehicleDoors>()) doors->SetOpenTrunk();
    });
}

/// The garage and the player's car.
void ConnectPlayerVehicles() {
    using namespace KorvelStudios;
    ShellHooks::AddVehicleToGarage.Connect(VehicleManager::AddNewVehicleToData);
    ShellHooks::SpawnShowcaseVehicle.Connect([] {
        if (MainMenuVehicleSpawner::Instance) MainMenuVehicleSpawner::Instance->SpawnVehicle();
    });
    ShellHooks::ForgetPlayerPoses.Connect(engine::Owner::Forever(), [] { PlayerCarManager::playerCarState.Reset(); });
    ShellHooks::RecordPlayerPoses.Connect(engine::Owner::Forever(), PlayerCarManager::Save);
    ShellHooks::ResetPlayerVehicle.Connect(PlayerCarManager::ResetPlayerVehiclePosition);
    PlacesHooks::IsPlayerInVehicle.Connect(PlayerCarManager::IsPlayerInVehicle);
}

/// Lamps, doors and the rest of a car's equipment.
void ConnectCarEquipment() {}

/// The walkers.
void ConnectCharacters() {
    using namespace KorvelStudios;
    const engine::Owner forever = engine::Owner::Forever();
    ShellHooks::ForgetPlayerPoses.Connect(forever, [] { CharacterManager::playerState.Reset(); });
    ShellHooks::RecordPlayerPoses.Connect(forever, CharacterManager::Save);
    ShellHooks::SetHudsHidden.Connect(forever,
                                      [](bool hidden) { hidden ? CharacterUI::Hide() : CharacterUI::UnHide(); });
    ShellHooks::FadeHuds.Connect(forever, CharacterUI::Fade);
    PlacesHooks::IsLocalCharacter.Connect([](const engine::SceneObject& object) {
        const auto walker = CharacterManager::Walker();
        return walker && &walker->object() == &object;
    });
}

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
