/*
 * Keeps one spawned car on show from a list of catalogue items, with an index that wraps at both
 * ends. GetVehicle is the hub: browsing, buying, renting and claiming end in it, and it replaces
 * the car and refreshes the screen. The replacement matters after a car is acquired, since the
 * stored entry belongs to the old car and the next one needs a new key. Unlocking by adverts goes
 * by uid instead and leaves the car on show alone.
 */
#include "player_vehicles/garage/VehicleShop.h"

#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/garage/VehicleShopUI.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/UIDialog.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr float kStartDelay = 0.2f;  ///< real seconds after the scene starts

}  // namespace

void VehicleShop::OnEnable() {
    instance = this;
    current = 0;
}

void VehicleShop::StartShop() {
    instance = this;
    const auto catalogue = VehicleDatabase::instance();
    vehicles = catalogue ? catalogue->GetVehicleShopList() : std::vector<const VehicleItem*>{};
    // Opened before GetVehicle, because a closed screen ignores the refresh that GetVehicle asks
    // for.
    if (VehicleShopUI::instance) VehicleShopUI::instance->Open();
    current = 0;
    GetVehicle();
}

void VehicleShop::GetVehicle() {
    Destroy(currentVehicle);
    // Both are cleared before the empty-list exit, so the refresh finds no item and hides its
    // details.
    currentVehicle = nullptr;
    currentVehicleDatabase = nullptr;
    if (vehicles.empty()) return RefreshScreen();
    currentVehicleDatabase = vehicles[std::size_t(current)];
    currentVehicle = VehicleManager::SpawnNewVehicle_By_UID(currentVehicleDatabase->uid, spawnPoint->Position(),
                                                            spawnPoint->Rotation());
    VehicleManager::MuteForShow(currentVehicle);
    RefreshScreen();
}

void VehicleShop::CloseShop() {
    Destroy(currentVehicle);
    currentVehicle = nullptr;
    if (VehicleShopUI::instance) VehicleShopUI::instance->Close();
}

void VehicleShop::NextCar() {
    if (vehicles.empty()) return;
    const int count = int(vehicles.size());
    current = (current + 1) % count;
    GetVehicle();
}

void VehicleShop::PrevCar() {
    if (vehicles.empty()) return;
    const int count = int(vehicles.size());
    // The count is added first because % keeps the sign of a negative number: from 0 with five
    // cars, (0 - 1 + 5) % 5 is 4.
    current = (current - 1 + count) % count;
    GetVehicle();
}

// A balance equal to the price is enough. The entry and the payment go into the same save, and
// GetVehicle comes last because it destroys the car whose entry is being stored.
bool VehicleShop::BuyCar() {
    if (!currentVehicle || !currentVehicleDatabase) return false;
    const int price = currentVehicleDatabase->price;
    if (GameMain::PlayerMoney() < price) return false;
    VehicleManager::AddVehicleToData(*currentVehicle);
    GameMain::AddPlayerMoney(-price);
    GameMain::Save();
    GetVehicle();
    return true;
}

void VehicleShop::AlugarVeiculo() {
    if (!currentVehicle || !currentVehicleDatabase || IsRented(*currentVehicleDatabase)) return;
    // Marked before the entry is added, so the garage and the save hold the rental's start time.
    VehicleManager::StartRental(currentVehicle->Get<VehicleData>()->data);
    VehicleManager::AddVehicleToData(*currentVehicle);
    GameMain::Save();
    GetVehicle();
}

// Takes no payment and checks no condition beyond a car being on show; the caller settles both,
// and sets any extra marks on the entry beforehand.
void VehicleShop::AddCurrentVehicleToGarage() {
    if (!currentVehicle) return;
    VehicleManager::AddVehicleToData(*currentVehicle);
    GameMain::Save();
    GetVehicle();
}

// The uid is copied into the delayed step, and the count is read when that step runs, so browsing
// or another advert in the meantime does not upset it.
void VehicleShop::CountAdvertFor(const std::string& uid) {
    SequenceEvent::CallDelay(
        *this,
        [this, uid] {
            const VehicleItem* item = VehicleDatabase::Find(uid);
            if (!item || item->playerWatchedAdCount() >= kAdvertsToUnlock) return;
            const int count = item->playerWatchedAdCount() + 1;
            item->SetPlayerWatchedAdCount(count);
            // Going from 2 to 3 adds the car. At 3 the check above returns early, so further
            // adverts do not add another.
            if (count == kAdvertsToUnlock) {
                VehicleManager::AddNewVehicleToData(uid);
                SequenceEvent::CallDelay(
                    *this, [] { UIDialog::RequestShowDialog("Parabéns!", "O veículo foi enviado para sua garagem"); },
                    kCongratsDelay);
            }
            GameMain::Save();
            RefreshScreen();
        },
        kUnlockDelay);
}

// The time left is not looked at: an expired rental counts for as long as its entry stays in the
// garage with the mark.
bool VehicleShop::IsRented(const VehicleItem& item) {
    for (const Json& entry : VehicleDataManager::dataVehicles().Items())
        if (entry.Has("alg") && entry["uid"].AsText() == item.uid) return true;
    return false;
}

void VehicleShop::RefreshScreen() const {
    if (VehicleShopUI::instance) VehicleShopUI::instance->UpdateUI();
}

void VehicleShopScene::Start() {
    if (!vehicleShop) vehicleShop = object().Get<VehicleShop>();
    // The reference is copied and tested again after the delay, as the shop may be gone by then.
    SequenceEvent::CallDelay(
        *this,
        [shop = vehicleShop] {
            if (shop) shop->StartShop();
        },
        kStartDelay);
}

}  // namespace KorvelStudios
