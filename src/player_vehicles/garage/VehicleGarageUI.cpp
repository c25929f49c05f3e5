/*
 * Drives the garage screen: it passes button presses to VehicleGarage and draws what that reports
 * back through UpdateUI. While it is open, the Refresh routine counts down a rental and asks the
 * rental popup to check it. Open and Close are a pair, for Close ends the routine and drops the
 * rental connection that Open made. Actions that leave the scene close the garage first, then the
 * screen, and then load.
 */
#include "player_vehicles/garage/VehicleGarageUI.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "player_vehicles/garage/AluguelDeVeiculosPopup.h"
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "player_vehicles/garage/VehicleGarage.h"
#include "player_vehicles/garage/VehicleInfoUI.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/Hooks.h"
#include "shell/flow/GameScene.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/Shown.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UITopBar.h"
#include "vehicle/body/VehicleController.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr float kRefreshSeconds = 0.2f;  ///< game time

/// Whether a vehicle would be left that is not rented, once the entry under `key` has gone.
bool LeavesAnOwnedVehicle(const std::string& key) {
    // Reads the stored entries directly, so it repeats the catalogue check that the garage's
    // indexed view makes. A vehicle in transport counts as owned here.
    for (const auto& [other, entry] : VehicleDataManager::dataVehicles().Members())
        if (other != key && entry.IsObject() && !entry.Has("alg") && VehicleDatabase::Find(entry["uid"].AsText()))
            return true;
    return false;
}

}  // namespace

VehicleGarage* VehicleGarageUI::garage() {
    return VehicleGarage::instance.Get();
}

void VehicleGarageUI::OnPanelCreate() {
    // Only the first screen registers and hides itself; a later one is left as it is.
    if (instance) return;
    instance = this;
    SetShown(panel, false);
    DisableAllButtons();
    object().SetActive(false);
}

void VehicleGarageUI::Open() {
    UIPanel::Open();
    SetShown(panel, true);
    // Clears what an earlier visit left visible. The buttons that depend on the car return with
    // UpdateUI, which runs when the garage reloads.
    DisableAllButtons();
    UITopBar::SetTopBarState(UITopBar::topBarType::MoneyBackPlayer);
    SetShown(openVehicleStoreButton, GameState::MenuState());
    SetShown(sellVehicleButton, true);
    // Opening twice without a Close would otherwise leave two Refresh loops running.
    StopAllRoutines();
    Run(Refresh());
    if (GameState::MenuState())
        GameUI::OnBackButtonPress = [screen = Ref(this)] {
            if (screen) screen->Exit();
        };
    // A rental change can add or remove an entry, so the garage is read again instead of only
    // redrawn.
    ShellHooks::OnRentalUpdated.Connect(toRental_.emplace(), [this] { ReloadGarage(); });
}

void VehicleGarageUI::Close() {
    UIPanel::Close();
    toRental_.reset();
    SetShown(panel, false);
    DisableAllButtons();
    StopAllRoutines();
}

Routine VehicleGarageUI::Refresh() {
    // Has no end of its own; StopAllRoutines in Close or in the next Open stops it.
    for (;;) {
        co_await Seconds(kRefreshSeconds);
        const Ref<AluguelDeVeiculosPopup> popup = AluguelDeVeiculosPopup::Instance;
        // While the popup is showing, the timer rests and no further check is asked for.
        if (popup && popup->isShowing) continue;
        UpdateAluguelTimer();
        if (garage() && garage()->isAlugado() && popup) popup->CheckAluguel();
    }
}

void VehicleGarageUI::UpdateUI() {
    if (!isOpen || !garage()) return;
    VehicleGarage& shown = *garage();
    const bool hasVehicle = shown.HasVehicleOnShow();
    const int count = VehicleDataManager::vehicleCount();
    vehicleNameLabel->SetText(hasVehicle && shown.currentVehicle_Database ? shown.currentVehicle_Database->name
                                                                          : "Garagem vazia");
    // The index starts at 0, so the first of 3 reads "1 / 3". The total includes vehicles in
    // transport, which paging passes over, so the number can jump from 1 to 3.
    vehicleCountLabel->SetText(hasVehicle ? fmt::format("{} / {}", shown.current + 1, count) : "");
    SetShown(vehicleCountLabel->object(), hasVehicle);
    SetShown(browseButtons, hasVehicle && count > 1);

    // The test for a vehicle is needed: in an empty garage isSelected is true, because `current`
    // is 0 and nothing is selected.
    const bool selected = hasVehicle && shown.isSelected();
    const bool rented = hasVehicle && shown.isAlugado();
    SetShown(selectButton, hasVehicle && !selected);
    SetShown(selectedIndic, selected);
    // The workshop is a scene of its own, which this build may not have.
    SetShown(openVehicleCustomsButton, selected && Scenes::IndexOf(GameScene::vehicleCustomsScene) >= 0);
    // Shown for the last owned vehicle too; SellSelectedVehicle refuses that sale with a message.
    SetShown(sellVehicleButton, hasVehicle && !rented);
    SetShown(aluguelTimer, rented);
    if (hasVehicle) {
        if (const auto vehicle = shown.currentVehicle->Get<Vantor::VehicleController>())
            vehicleInfo->ShowVehicleInfo(*vehicle);
    } else {
        vehicleInfo->Close();
    }
    UpdateAluguelTimer();
}

void VehicleGarageUI::Next() {
    if (isOpen && garage()) garage()->NextCar();
}

void VehicleGarageUI::Prev() {
    if (isOpen && garage()) garage()->PrevCar();
}

void VehicleGarageUI::Select() {
    if (!isOpen || !garage()) return;
    garage()->SelectCar();
    // Follows the selection at once, without waiting for the next round of Refresh.
    if (AluguelDeVeiculosPopup::Instance) AluguelDeVeiculosPopup::Instance->CheckAluguel();
}

void VehicleGarageUI::SellSelectedVehicle() {
    if (!garage() || !garage()->HasVehicleOnShow()) return;
    VehicleGarage& shown = *garage();
    if (shown.isAlugado()) {
        UIDialog::RequestShowDialog("Atenção", "Você não pode vender um veículo alugado");
        return;
    }
    const std::string key = shown.currentVehicle->Get<VehicleData>()->key;
    // Rented vehicles do not count, so a player with one owned and two rented cars cannot sell the
    // owned one.
    if (!LeavesAnOwnedVehicle(key)) {
        UIDialog::RequestShowDialog("Atenção", "Você não pode vender o último veículo da sua garagem");
        return;
    }
    // An item without a catalogue entry is quoted at 0, as SellVehicle pays for it.
    const int half = shown.currentVehicle_Database ? int(float(shown.currentVehicle_Database->price) * 0.5f) : 0;
    // The answer comes later, so the key is captured by value: the sale concerns the car the
    // question named, even if another is on show by then.
    UIDialog::RequestShowDialog(
        "Atenção", fmt::format("Você você deseja vender este veículo por ${}?\nEsta ação não pode ser desfeita", half),
        true, [key] {
            // Tested again because the garage may have changed while the question was open, for
            // example through a rental update.
            if (VehicleGarage::instance && LeavesAnOwnedVehicle(key)) VehicleGarage::instance->SellVehicle(key);
        });
}

void VehicleGarageUI::OpenVehicleStore() {
    if (garage()) garage()->CloseGarage();
    Close();
    GameScene::LoadGameScene(GameScene::vehicleStoreScene);
    GameUI::OnBackButtonPress = [] { GameScene::LoadGameSceneWithAD(GameScene::vehicleGarageScene); };
}

void VehicleGarageUI::OpenVehicleCustoms() {
    if (garage()) garage()->CloseGarage();
    Close();
    GameScene::LoadGameScene(GameScene::vehicleCustomsScene);
    GameUI::OnBackButtonPress = [] { GameScene::LoadGameScene(GameScene::vehicleGarageScene); };
}

void VehicleGarageUI::Exit() {
    // A second press of back finds the screen closed and does not load another scene.
    if (!isOpen) return;
    if (garage()) garage()->CloseGarage();
    Close();
    // From the menu the way out is the main menu. In gameplay the top bar is closed as well and
    // the last gameplay scene is loaded.
    if (!GameState::GameplayState()) {
        GameScene::LoadGameScene(GameScene::mainMenuGameScene);
        return;
    }
    UITopBar::CloseTopBar();
    GameScene::LoadGameScene(GameScene::lastGameplayScene);
}

void VehicleGarageUI::ReloadGarage() {
    if (garage()) garage()->ReloadGarage();
}

std::string VehicleGarageUI::FormatRemaining(double seconds) {
    // Written as a negation so that NaN, for which every comparison is false, also gives zeros and
    // does not reach the conversion below.
    if (!(seconds > 0)) return "00:00:00";
    // 3725.9 becomes 3725 and reads "01:02:05". Hours are not wrapped into days, so 90000 seconds
    // read "25:00:00".
    const long long whole = (long long)std::floor(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void VehicleGarageUI::UpdateAluguelTimer() {
    if (!garage() || !garage()->isAlugado() || !aluguelTimerText) return;
    // The entry can be dereferenced because isAlugado is true only when there is one.
    aluguelTimerText->SetText(FormatRemaining(VehicleManager::RentalSecondsLeft(*garage()->GetVehicleSavedData())));
}

void VehicleGarageUI::DisableAllButtons() {
    // SetShown is given each reference in turn, the selected mark included, so a new button
    // belongs in this list if it must start hidden.
    for (const Ref<SceneObject>& button : {buyButton, selectButton, selectedIndic, openVehicleStoreButton,
                                           openVehicleCustomsButton, sellVehicleButton, unlockAd, alugar})
        SetShown(button, false);
    if (banners)
        for (Transform* banner : banners->transform().Children()) banner->object().SetActive(false);
}

}  // namespace KorvelStudios
