/*
 * Drains the tank of the local player's car by engine speed and brings the car to a stop when it
 * runs dry. Start schedules LoadData, and Update does nothing until that has run. Fuel then burns
 * every frame, while two slower timers look for an empty tank and write the level to the garage
 * entry; both pause at a station.
 */
#include "player_vehicles/fuel/FuelSystem.h"

#include "player_vehicles/fuel/FuelEmptyUI.h"
#include "player_vehicles/garage/VehicleData.h"
#include "shell/flow/SequenceEvent.h"
#include "vehicle/body/CarController.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr std::string_view kLevelKey = "fuel_level";
constexpr float kStandingSpeed = 0.1f, kCrawlingSpeed = 1.f;  // m/s

void Alert() {
    if (FuelEmptyUI::instance) FuelEmptyUI::instance->ShowEmptyFuelAlert();
}

}  // namespace

void FuelSystem::Start() {
    car = object().Get<Vantor::CarController>();
    vehicleData = object().Get<VehicleData>();
    // Whoever spawned the car gives it its garage entry first.
    SequenceEvent::CallDelay(
        this, [this] { LoadData(); }, 0.1f);
}

void FuelSystem::Update() {
    // A tank that has not been read yet is not an empty one.
    if (!loaded_ || !car->IsLocalVehicle || !car->IsPlayerVehicle) return;

    // At economy 0.8 this is 3 * 0.0036 = 0.0108. An engine at 3000 rpm then burns about 0.032
    // litres a second, and 100 litres last some 51 minutes.
    const float rate = 3.f * Lerp(0.01f, 0.002f, economyLevel);
    currentFuel = std::max(0.f, currentFuel - rate * car->EngineRPM() / 1000.f * Time::Delta());
    if (check_.Due() && !onFuelStation) CheckEmpty();
    if (write_.Due() && !onFuelStation) SaveData();
}

void FuelSystem::CheckEmpty() {
    if (currentFuel > 0.f) {
        hasAlerted = false;
        return;
    }
    // While the car still moves it is only told to stop; this alert waits until it stands, and
    // comes once per empty spell.
    if (car->CurrentSpeed() > kStandingSpeed) {
        car->ForceStop = true;
    } else if (!std::exchange(hasAlerted, true)) {
        Alert();
    }
    if (!car->EngineIsOn()) return;
    // Not limited by `hasAlerted`: restarting the engine on an empty tank brings the alert back.
    if (car->CurrentSpeed() < kCrawlingSpeed) Alert();
    car->StopEngine();
}

void FuelSystem::SetFuelPercentage(float value) {
    currentFuel = Clamp01(value) * maxFuel;
}

void FuelSystem::LoadData() {
    loaded_ = true;
    Json entry = vehicleData ? vehicleData->data : Json();
    if (entry.IsObject() && !entry.Has(kLevelKey)) entry.Set(kLevelKey, 1);
    // The entry holds a share of the tank, not litres: 0.25 gives 25 litres of 100.
    SetFuelPercentage(entry[kLevelKey].AsFloat(1.f));
}

void FuelSystem::SaveData() {
    if (vehicleData && vehicleData->data.IsObject()) vehicleData->data.Set(kLevelKey, fuelPercentage());
}

}  // namespace KorvelStudios
