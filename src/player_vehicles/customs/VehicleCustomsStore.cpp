/*
 * Opens the workshop on one car and leaves it again. VehicleCustomsStoreScene spawns the selected
 * car shortly after its own start and hands that car's customs manager to Enter, which collects
 * the items first and only then turns to props, screen and cameras. Exit drops the items and loads
 * the next scene. SaveGame is static and works through current, the store entered last.
 */
#include "player_vehicles/customs/VehicleCustomsStore.h"

#include "engine/core/Log.h"
#include "player_vehicles/Hooks.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/workshop/CustomStoreCamera.h"
#include "player_vehicles/workshop/CustomVehicleCameraAdvanced.h"
#include "player_vehicles/workshop/VehicleCustomsUI.h"
#include "shell/flow/GameScene.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameMain.h"
#include "vehicle/body/VehicleController.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

constexpr float kOpenDelay = 0.2f;  ///< seconds of real time

}  // namespace

void VehicleCustomsStore::Enter(Ref<VehicleCustomsManager> vehicleCustoms) {
    current = this;
    target = vehicleCustoms;
    try {
        // The throw sends a missing car down the same path as a failing GetItens, for instance one
        // that meets a duplicate key: log, then leave before props or screen are shown.
        if (!target) throw std::runtime_error("no car with customs to work on");
        customItens = target->GetItens();
    } catch (const std::exception& error) {
        Log::Error("Erro ao buscar itens no carro");
        Log::Error("{}", error.what());
        // With no screen there is no way back: the player is taken out as from the last screen.
        Exit();
        return;
    }
    StoreObjects->SetActive(true);
    if (VehicleCustomsUI::instance) VehicleCustomsUI::instance->Show();
    if (CustomStoreCamera::current && CustomStoreCamera::current->pivot)
        CustomStoreCamera::current->pivot->SetPosition(target->transform().Position());
    if (CustomVehicleCameraAdvanced::Instance) {
        // A car without a VehicleController leaves the camera with the size it had.
        if (const auto body = target->object().Get<Vantor::VehicleController>())
            CustomVehicleCameraAdvanced::Instance->vehicleSize = body->Size();
        CustomVehicleCameraAdvanced::Instance->ResetCamera(true);
    }
    PlayerVehicleHooks::OnWorkshopEntered(target->object());
}

void VehicleCustomsStore::Exit() {
    customItens.clear();
    if (VehicleCustomsUI::instance) VehicleCustomsUI::instance->Hide();
    // The screens that the back action walked are about to go with the scene.
    GameUI::ClearBackAction();
    PlayerVehicleHooks::OnWorkshopLeft();
    GameScene::LoadGameSceneWithAD(GameState::GameplayState() ? GameScene::lastGameplayScene
                                                              : GameScene::vehicleGarageScene);
}

void VehicleCustomsStore::SaveGame() {
    // With no store entered yet, or no car in it, only the profile is saved.
    if (current && current->target) current->target->Save();
    GameMain::Save();
}

void VehicleCustomsStoreScene::Start() {
    Tween::Delay(this, kOpenDelay, [this] { Open(); });
}

void VehicleCustomsStoreScene::Open() {
    const Ref<SceneObject> car = VehicleManager::Spawn_CurrentPlayer_SelectedVehicle(
        vehicle_spawn_position->Position(), vehicle_spawn_position->Rotation());
    // Enter is called even when no car came: a vehicle that is still null makes it leave the
    // workshop.
    if (car) vehicle = car->Get<VehicleCustomsManager>();
    Log::Info("Initialize Custom Scene");
    customStore->Enter(vehicle);
}

}  // namespace KorvelStudios::Vehicles::Customs
