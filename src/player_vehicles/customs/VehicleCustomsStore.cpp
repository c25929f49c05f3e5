#include "player_vehicles/customs/VehicleCustomsStore.h"

#include "engine/core/Log.h"
#include "player_vehicles/Hooks.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/flow/GameScene.h"
#include "shell/profile/GameMain.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

constexpr float kOpenDelay = 0.2f;  ///< seconds of real time

}  // namespace

void VehicleCustomsStore::Enter(Ref<VehicleCustomsManager> vehicleCustoms) {
    current = this;
    target = vehicleCustoms;
    try {
        customItens = target->GetItens();
    } catch (const std::exception& error) {
        Log::Error("Erro ao buscar itens no carro");
        Log::Error("{}", error.what());
        return;
    }
    StoreObjects->SetActive(true);
    PlayerVehicleHooks::OnWorkshopEntered(target->object());
}

void VehicleCustomsStore::Exit() {
    customItens.clear();
    PlayerVehicleHooks::OnWorkshopLeft();
    GameScene::LoadGameSceneWithAD(GameState::GameplayState() ? GameScene::lastGameplayScene
                                                              : GameScene::vehicleGarageScene);
}

void VehicleCustomsStore::SaveGame() {
    if (current && current->target) current->target->Save();
    GameMain::Save();
}

void VehicleCustomsStoreScene::Start() {
    Tween::Delay(this, kOpenDelay, [this] { Open(); });
}

void VehicleCustomsStoreScene::Open() {
    const Ref<SceneObject> car = VehicleManager::Spawn_CurrentPlayer_SelectedVehicle(
        vehicle_spawn_position->Position(), vehicle_spawn_position->Rotation());
    if (car) vehicle = car->Get<VehicleCustomsManager>();
    Log::Info("Initialize Custom Scene");
    customStore->Enter(vehicle);
}

}  // namespace KorvelStudios::Vehicles::Customs
