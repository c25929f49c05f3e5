/*
 * Runs one refuelling visit, from Open to Exit. Open clears the bill and draws the panel; from
 * then on Update pumps while `fuelling` is set, and redraws. Litres enter the tank as they flow,
 * but the money is taken once, in Exit, and not at all if an advert paid. The tank is
 * FuelStationLocation::targetFuelVehicle, which has to be set before Open.
 */
#include "player_vehicles/fuel/FuelStationUI.h"

#include <fmt/format.h>

#include "engine/data/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "places/locations/SlidingPrompt.h"
#include "player_vehicles/fuel/FuelStationLocation.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/RewardAd.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UITopBar.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr int kBrokeMoney = 25;
constexpr float kStrandedLevel = 0.1f, kEmergencyLevel = 0.3f;

FuelSystem& Tank() {
    return *FuelStationLocation::targetFuelVehicle;
}

// Rounds down to whole money: 0.19 litres cost 0, 5.3 litres cost 26.
int Price(float litres) {
    return FloorToInt(litres * FuelStationUI::kPricePerLitre);
}

}  // namespace

void FuelStationUI::OnPanelCreate() {
    if (!instance) instance = this;
    object().SetActive(false);
    StopFuelling();
    SetEnabledEnterButton(false);
}

void FuelStationUI::Open() {
    UIPanel::Open();
    panel->SetActive(true);
    panel->GetOrAdd<ui::CanvasGroup>().SetShown(true);

    conLiter = 0.f;
    rewardedAD = false;
    StopFuelling();
    rewardedItem->SetActive(false);
    adObjs->SetActive(RewardAd::CanShow());
    UITopBar::SetTopBarState(UITopBar::topBarType::MoneyAndPlayer);
    // Refresh writes to this label, so it has to be found before the first draw.
    exitButtonText = exitButton->GetInChildren<ui::Text>();
    // Decided once for the visit: at most 25 in money, no advert to show, and a tank at 10% or
    // less.
    emergencyButton->SetActive(GameMain::PlayerMoney() <= kBrokeMoney && !RewardAd::CanShow() &&
                               Tank().fuelPercentage() <= kStrandedLevel);
    Refresh();
    GameUI::CheckOverlappingUI();
}

void FuelStationUI::Close() {
    panel->SetActive(false);
    UIPanel::Close();
    GameUI::CheckOverlappingUI();
}

void FuelStationUI::SetEnabledEnterButton(bool shown) {
    SlidingPrompt::Slide(*enterFuelStationButton, shown);
}

void FuelStationUI::EnterFuelStation() {
    // Opening again would wipe the bill.
    if (!isOpen) FuelStationLocation::EnterGasStation();
}

void FuelStationUI::Update() {
    // Tank() dereferences the target without a check, so nothing below may run while it is empty.
    if (!FuelStationLocation::targetFuelVehicle) return;
    if (fuelling) Pump();
    Refresh();
}

void FuelStationUI::Refresh() {
    const FuelSystem& tank = Tank();
    exitButtonText->SetText(conLiter > 0.f && !rewardedAD ? "Sair e Pagar" : "Sair");
    totalPrice->SetText(rewardedAD ? "TOTAL: GRATIS" : fmt::format("TOTAL: ${}", Price(conLiter)));
    countLabel->SetText(fmt::format("{}/{}", FormatNumber(tank.currentFuel, "F0"), FormatNumber(tank.maxFuel)));
    fuelSlider->SetValue(tank.fuelPercentage());
    if (rewardedAD) {
        adObjs->SetActive(false);
        rewardedItem->SetActive(true);
    }
    startFuelling->SetActive(true);
    fuelCompleted->SetActive(tank.currentFuel >= tank.maxFuel);
}

void FuelStationUI::Pump() {
    FuelSystem& tank = Tank();
    // Holds off FuelSystem's empty check and its periodic write until Exit clears the flag.
    tank.onFuelStation = true;
    const float add = fuelRate * Time::RealDelta();
    // The bill is tested with this step included, before any of it flows, so it cannot outgrow the
    // money. With 25 in hand, a total of 5.1 litres costs 25 and goes on; 5.3 would cost 26 and
    // stops the pump.
    if (GameMain::PlayerMoney() < Price(conLiter + add)) {
        UIDialog::RequestDialog_WatchAD("Atenção",
                                        "Você não possuí dinheiro suficiente para abastecer\nAssista à um anúncio para "
                                        "abastecer completamente grátis",
                                        [self = Ref(this)] {
                                            if (self) self->ShowAD();
                                        });
        return StopFuelling();
    }
    conLiter += add;
    tank.currentFuel += add;
    if (tank.currentFuel > tank.maxFuel) {
        tank.currentFuel = tank.maxFuel;
        StopFuelling();
    }
}

void FuelStationUI::SetFuelling(bool value) {
    fuelling = value;
    stopFuelling->SetActive(value);
    fuellingIndic->SetActive(value);
}

void FuelStationUI::ShowAD() {
    AdManager::ShowRewardAd(this, [this](AdState result) {
        if (result != AdState::Completed) return;
        FuelSystem& tank = Tank();
        // The advert may end after the panel has closed. The flag then stays off, since no Exit
        // would follow to clear it.
        tank.onFuelStation = isOpen;
        conLiter += tank.maxFuel - tank.currentFuel;
        tank.currentFuel = tank.maxFuel;
        StopFuelling();
        // From here on Exit charges nothing, not even for litres pumped before the advert.
        rewardedAD = true;
    });
}

void FuelStationUI::Emergency() {
    emergencyButton->SetActive(false);
    StopFuelling();
    const float liters = Tank().maxFuel * kEmergencyLevel;
    const std::string message = fmt::format(
        "Pobre coitado, parece que você não tem dinheiro para abastecer\nTome leve {} Litros de graça, faça bom uso",
        int(liters));
    UIDialog::RequestShowDialog("Emergencia!", message, false, [self = Ref(this), liters] {
        if (!self) return;
        // Sets the level instead of adding to it: a tank of 100 litres ends at 30, whatever it
        // held. The gift is not counted in `conLiter`, so the Exit below bills only what was
        // pumped earlier in the visit.
        Tank().currentFuel = liters;
        self->fuelCompleted->SetActive(true);
        self->Exit();
    });
}

void FuelStationUI::Exit() {
    // A closed panel has no bill to settle; without this test a further call would take the money
    // again.
    if (!isOpen) return;
    // The level first, so that the save which takes the money also holds what it bought.
    Tank().onFuelStation = false;
    Tank().SaveData();
    if (!rewardedAD) GameMain::AddPlayerMoney(-Price(conLiter));
    Close();
    GameMain::Save();
    UITopBar::CloseTopBar();
}

}  // namespace KorvelStudios
