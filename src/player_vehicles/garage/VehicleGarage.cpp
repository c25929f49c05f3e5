/*
 * Runs the turntable on which the player's vehicles are shown, picked and sold. StartGarage opens
 * the screen and reloads; a reload finds the selected index, and GetVehicle spawns the car there
 * and refreshes the screen. The field `current` ties paging, selection and the screen together and
 * counts only usable entries, so it has to be found again after an entry is removed.
 */
#include "player_vehicles/garage/VehicleGarage.h"

#include "engine/core/Log.h"
#include "player_vehicles/Hooks.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "player_vehicles/garage/VehicleGarageUI.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/flow/GameScene.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameMain.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr float kStartDelay = 0.2f;  ///< real seconds after the scene starts

}  // namespace

void VehicleGarage::OnEnable() {
    instance = this;
    current = 0;
}

void VehicleGarage::StartGarage() {
    instance = this;
    // The screen opens before the reload because its UpdateUI does nothing while closed.
    if (VehicleGarageUI::instance) VehicleGarageUI::instance->Open();
    ReloadGarage();
}

void VehicleGarage::ReloadGarage() {
    // Without this case the last car would stay on the turntable after its entry had gone.
    if (VehicleDataManager::vehicleCount() == 0) {
        Destroy(currentVehicle);
        currentVehicle = nullptr;
        currentVehicle_Database = nullptr;
        RefreshScreen();
        return;
    }
    Get_PlayerSelectedVehicleIndex();
    GetVehicle();
}

void VehicleGarage::Get_PlayerSelectedVehicleIndex() {
    // Stays 0 when there is no usable selection, which matches the rule that the first vehicle
    // then counts as selected.
    current = 0;
    if (!VehicleDataManager::hasPlayerSelectedVehicle()) return;
    const std::string selected = VehicleDataManager::dataGarage()["selected"].AsText();
    for (int index = 0; index < VehicleDataManager::vehicleCount(); ++index) {
        std::string key, uid;
        VehicleDataManager::GetVehicleSavedData(index, key, uid);
        if (key == selected) current = index;
    }
}

bool VehicleGarage::InTransport(const Json& entry) {
    if (!entry["IsRecompensa"].AsBool()) return false;
    const VehicleDatabase::VehicleItem* item = VehicleDatabase::Find(entry["uid"].AsText());
    // An entry whose catalogue item has no task is never held back, whatever its "IsRecompensa"
    // says.
    return item && item->vehicleTaskReward && !item->vehicleTaskReward->TimerIsCompleted();
}

void VehicleGarage::GetVehicle(int direction) {
    Destroy(currentVehicle);
    currentVehicle = nullptr;
    currentVehicle_Database = nullptr;
    const int count = VehicleDataManager::vehicleCount();
    // Each entry is tried once, so the loop ends even when all are in transport. In that case
    // `current` is back where it began and nothing is on show.
    for (int tried = 0; tried < count; ++tried) {
        const std::optional<Json> entry = VehicleDataManager::GetVehicleSavedData(current);
        if (entry && !InTransport(*entry)) {
            currentVehicle_Database = VehicleDatabase::Find((*entry)["uid"].AsText());
            currentVehicle =
                VehicleManager::SpawnGarageVehicle(current, spawnPoint->Position(), spawnPoint->Rotation());
            VehicleManager::MuteForShow(currentVehicle);
            break;
        }
        // The double modulo wraps both ways. With 3 vehicles, 0 and direction -1 give (-1 % 3 + 3)
        // % 3 = 2, and 2 with +1 gives 0.
        current = ((current + direction) % count + count) % count;
    }
    RefreshScreen();
}

void VehicleGarage::NextCar() {
    const int count = VehicleDataManager::vehicleCount();
    if (count <= 1) return;
    current = (current + 1) % count;
    GetVehicle(1);
}

void VehicleGarage::PrevCar() {
    const int count = VehicleDataManager::vehicleCount();
    if (count <= 1) return;
    // Only steps to the neighbour; GetVehicle goes on in the same direction if that one is in
    // transport.
    current = (current - 1 + count) % count;
    GetVehicle(-1);
}

void VehicleGarage::SelectCar() {
    if (!HasVehicleOnShow()) return;
    VehicleDataManager::SetPlayerSelectedVehicle(current);
    Log::Info("Carro selecionado {}", VehicleDataManager::dataGarage()["selected"].AsText());
    PlayerCarManager::playerCarState.Reset();
    PlayerVehicleHooks::ForgetWalkerPose();
    // Comes after the selection is stored, since the screen asks isSelected to choose between the
    // select button and the selected mark.
    RefreshScreen();
    GameMain::Save();
}

void VehicleGarage::SellVehicle(const std::string& key) {
    const Json vehicles = VehicleDataManager::dataVehicles();
    // The entry may have gone since the sale was offered; no money is paid then.
    if (!vehicles[key].IsObject()) return;
    const VehicleDatabase::VehicleItem* item = VehicleDatabase::Find(vehicles[key]["uid"].AsText());
    const int price = item ? item->price : 0;
    // Has to be asked before the removal. Comparing nodes instead of the "selected" text also
    // covers a garage without a selection, where the first vehicle counts as selected.
    const bool wasSelected = VehicleDataManager::GetSelectedVehicleDataSaved()->SameNode(vehicles[key]);

    VehicleDataManager::RemoveVehicleFromData(key);
    // Index 0 now means the first usable entry among those left. ReloadGarage follows so that it
    // finds this new selection.
    if (wasSelected) VehicleDataManager::SetPlayerSelectedVehicle(0);
    ReloadGarage();
    // The fraction is dropped: a price of 1001 pays 500. The screen quotes the same formula in its
    // question, so the two must change together.
    GameMain::AddPlayerMoney(int(float(price) * 0.5f));
    GameMain::Save();
}

void VehicleGarage::CloseGarage() {
    Destroy(currentVehicle);
    currentVehicle = nullptr;
    if (VehicleGarageUI::instance) VehicleGarageUI::instance->Close();
}

bool VehicleGarage::isSelected() const {
    if (!VehicleDataManager::hasPlayerSelectedVehicle()) return current == 0;
    std::string key, uid;
    VehicleDataManager::GetVehicleSavedData(current, key, uid);
    return VehicleDataManager::dataGarage()["selected"].AsText() == key;
}

bool VehicleGarage::isAlugado() const {
    const std::optional<Json> entry = GetVehicleSavedData();
    // The presence of "alg" alone marks an entry as rented; its value is not looked at here.
    return entry && entry->Has("alg");
}

std::optional<Json> VehicleGarage::GetVehicleSavedData() const {
    return VehicleDataManager::GetVehicleSavedData(current);
}

void VehicleGarage::RefreshScreen() const {
    if (VehicleGarageUI::instance) VehicleGarageUI::instance->UpdateUI();
}

void VehicleGarageScene::Start() {
    if (!vehicleGarage) vehicleGarage = object().Get<VehicleGarage>();
    SequenceEvent::CallDelay(
        *this,
        [garage = vehicleGarage] {
            // The garage can be destroyed during the delay, so the reference is tested when the
            // call comes.
            if (garage) garage->StartGarage();
        },
        kStartDelay);
    if (GameState::MenuState())
        GameUI::OnBackButtonPress = [] { GameScene::LoadGameScene(GameScene::mainMenuGameScene); };
}

}  // namespace KorvelStudios
