/*
 * Raises the alert for an empty tank and carries out its two remedies. A tow is confirmed in a
 * dialog, then the car is set down at the main station while the screen fades. A completed reward
 * advert fills the controlled car's tank on the spot. The first component created becomes the
 * shared instance through which others raise the alert.
 */
#include "player_vehicles/fuel/FuelEmptyUI.h"

#include "places/Hooks.h"
#include "player_vehicles/fuel/FuelStationLocation.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/RewardAd.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UIFade.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr float kDropBelowStation = 0.85f;  // metres

// The bay's pose is read at this moment, not when the tow was confirmed. A bay at height 10 puts
// the car at 9.15.
void SetDownAt(const FuelStationLocation& station) {
    const Pose bay = station.transform().WorldPose();
    PlayerCarManager::SetVehiclePosition(PlayerCarManager::playerControlledVehicle,
                                         bay.position + kDown * kDropBelowStation, bay.rotation);
    SequenceEvent::CallDelay(
        station, [] { PlacesHooks::CancelCurrentJob(); }, 0.15f);
}

}  // namespace

void FuelEmptyUI::OnCreate() {
    if (!instance) instance = this;
}

void FuelEmptyUI::CloseAlerts() {
    emptyFuelAlert->SetActive(false);
    rewardedFuelMessage->SetActive(false);
}

void FuelEmptyUI::ShowEmptyFuelAlert() {
    rewardedFuelMessage->SetActive(false);
    emptyFuelAlert->SetActive(true);
    showAdButton->SetActive(RewardAd::CanShow());
}

void FuelEmptyUI::MoveVehicleToFuelStation() {
    if (!PlayerCarManager::IsPlayerInVehicle())
        return UIDialog::RequestShowDialog("", "Você precisa estar em um veículo");
    // Without a main station there is nowhere to tow to, and the request ends without a message.
    if (!FuelStationLocation::mainFuelLocation) return;

    std::string message = "Deseja rebocar o veículo para o posto de combustivel?";
    if (PlacesHooks::IsWorking()) message += "\nO trabalho atual será cancelado";
    UIDialog::RequestShowDialog("Atenção", message, true, [self = Ref(this)] {
        if (self) self->Tow();
    });
}

void FuelEmptyUI::Tow() {
    CloseAlerts();
    UIFade::FadeInOut(2.f);
    const Ref<FuelStationLocation> station = FuelStationLocation::mainFuelLocation;
    // The move waits one second, half the length given to the fade.
    SequenceEvent::CallDelay(
        station, [station] { SetDownAt(*station); }, 1.f);
}

void FuelEmptyUI::ShowAD() {
    AdManager::ShowRewardAd(this, [this](AdState result) {
        if (result != AdState::Completed) return;
        hasRewardedAD = true;
        emptyFuelAlert->SetActive(false);
        rewardedFuelMessage->SetActive(true);
        // The tank is looked up when the advert ends, so the fuel goes to the car controlled then.
        // Without one, only the message and the flag change.
        if (const Ref<FuelSystem> tank = FuelStationLocation::ControlledTank()) tank->currentFuel = tank->maxFuel;
    });
}

}  // namespace KorvelStudios
