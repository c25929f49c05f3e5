/*
 * Ties a station's trigger to the refuelling panel. Entering the trigger offers the enter button
 * when the controlled car's tank is within reach, and leaving withdraws it; EnterGasStation then
 * picks the tank and opens the panel.
 */
#include "player_vehicles/fuel/FuelStationLocation.h"

#include "player_vehicles/fuel/FuelStationUI.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "player_vehicles/player_car/PlayerCarManager.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr float kHoseReach = 7.f;  // metres

void Offer(bool shown) {
    if (FuelStationUI::instance) FuelStationUI::instance->SetEnabledEnterButton(shown);
}

}  // namespace

void FuelStationLocation::OnCreate() {
    if (main) mainFuelLocation = this;
}

Ref<FuelSystem> FuelStationLocation::ControlledTank() {
    const Ref<SceneObject> car = PlayerCarManager::playerControlledVehicle.gameObject();
    return car ? car->Get<FuelSystem>() : nullptr;
}

void FuelStationLocation::EnterGasStation() {
    // Has to be set before Open, which reads the tank through this field at once.
    targetFuelVehicle = ControlledTank();
    if (targetFuelVehicle && FuelStationUI::instance) FuelStationUI::instance->Open();
}

void FuelStationLocation::OnEnterTrigger(DetectTrigger&) {
    const Ref<FuelSystem> tank = ControlledTank();
    // Measured once, on entry, and to the tank's own object: 6.9 m brings the offer, 7 m does not.
    Offer(tank && Distance(tank->transform().Position(), transform().Position()) < kHoseReach);
}

void FuelStationLocation::OnExitTrigger(DetectTrigger&) {
    Offer(false);
}

}  // namespace KorvelStudios
