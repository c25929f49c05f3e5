/*
 * Keeps at most one reward vehicle on the stand and lets the player page through the list and turn
 * the car. Opening, paging and jumping to an index all go through SpawnVehicle, which sets the
 * index, replaces the car and refreshes the reward screen. The body in vehicleRB is what Update
 * turns, so it is set and cleared along with the car.
 */
#include "player_vehicles/garage/CarRewardedLevelShowroom.h"

#include "engine/core/Time.h"
#include "engine/input/OnScreenInput.h"
#include "engine/physics/Rigidbody.h"
#include "player_vehicles/garage/CarRewardLevelUI.h"
#include "player_vehicles/garage/VehicleManager.h"

using namespace engine;

namespace KorvelStudios {

void CarRewardedLevelShowroom::OnCreate() {
    if (!instance) instance = this;
    if (showroomObjects) showroomObjects->SetActive(false);
}

int CarRewardedLevelShowroom::Count() const {
    const auto data = dataSettings();
    return data ? int(data->vehicleRewards.size()) : 0;
}

const CarRewardedLevelData::VehicleReward* CarRewardedLevelShowroom::currentVehicleData() const {
    const auto data = dataSettings();
    // SpawnVehicle limits the index only from below, so one past the end of the list is caught
    // here.
    if (!data || currentVehicleIndex < 0 || currentVehicleIndex >= Count()) return nullptr;
    return &data->vehicleRewards[std::size_t(currentVehicleIndex)];
}

void CarRewardedLevelShowroom::SetEnabledShowroom(bool value) {
    if (showroomObjects) showroomObjects->SetActive(value);
    if (!value) return DeleteVehicle();
    const auto data = dataSettings();
    // GetVehicleCanGet gives -1 when no reward is open or taken; the stand then shows the first
    // one.
    SpawnVehicle(data ? std::max(data->GetVehicleCanGet(), 0) : 0);
}

void CarRewardedLevelShowroom::SpawnVehicle(int index) {
    currentVehicleIndex = std::max(index, 0);
    // The old car goes before the new reward is looked up, so an index without a reward leaves the
    // stand empty.
    DeleteVehicle();
    const CarRewardedLevelData::VehicleReward* reward = currentVehicleData();
    if (!reward) return;
    currentVehicleObject = VehicleManager::SpawnNewVehicle_By_UID(reward->uid, spawnVehiclePoint->Position(),
                                                                  spawnVehiclePoint->Rotation());
    if (currentVehicleObject) vehicleRB = currentVehicleObject->Get<Rigidbody>();
    VehicleManager::MuteForShow(currentVehicleObject);
    if (CarRewardLevelUI::instance) CarRewardLevelUI::instance->UpdateUI();
}

void CarRewardedLevelShowroom::EnableAndShowSpecificVehicle(int index) {
    if (showroomObjects) showroomObjects->SetActive(true);
    SpawnVehicle(std::max(index, 0));
}

void CarRewardedLevelShowroom::NextVehicle() {
    if (Count() == 0) return;
    SpawnVehicle((currentVehicleIndex + 1) % Count());
}

void CarRewardedLevelShowroom::PreviousVehicle() {
    if (Count() == 0) return;
    // Adding the count keeps the left side from going negative: from 0 in a list of 4 this is 3 %
    // 4 = 3, whereas -1 % 4 is -1 in C++.
    SpawnVehicle((currentVehicleIndex - 1 + Count()) % Count());
}

void CarRewardedLevelShowroom::DeleteVehicle() {
    Destroy(currentVehicleObject);
    currentVehicleObject = nullptr;
    // Update stops at an empty vehicleRB, so it must not outlast the car.
    vehicleRB = nullptr;
}

void CarRewardedLevelShowroom::Disable() {
    if (showroomObjects) showroomObjects->SetActive(false);
    DeleteVehicle();
}

void CarRewardedLevelShowroom::Update() {
    if (!showroomObjects || !showroomObjects->ActiveSelf() || !vehicleRB) return;
    // The clamp makes kSpinSpeed the top speed: a frame of 0.02 s turns the car by 10 degrees at
    // most.
    const float drag = std::clamp(OnScreenInput::Axis("Touchpad X"), -1.f, 1.f);
    if (drag == 0.f) return;
    // Against the drag, as a hand would turn it.
    vehicleRB->SetRotation(Euler(0, -drag * Time::Delta() * kSpinSpeed, 0) * vehicleRB->Rotation());
}

}  // namespace KorvelStudios
