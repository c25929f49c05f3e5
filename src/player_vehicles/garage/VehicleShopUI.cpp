/*
 * Shows the shop's current item and turns the player's taps into calls on VehicleShop. The state
 * of the sale stays in the shop and the catalogue; UpdateUI reads it anew, both on a timer while
 * the screen is open and after changes. Actions that wait for a dialog or an advert capture what
 * was on show when tapped, then check it again when the answer arrives. Reward tasks pass through
 * claiming, transport and delivery, and each stage has its own banner.
 */
#include "player_vehicles/garage/VehicleShopUI.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/garage/VehicleGarageUI.h"
#include "player_vehicles/garage/VehicleInfoUI.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/garage/VehicleShop.h"
#include "shell/adverts/AdManager.h"
#include "shell/flow/GameScene.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/Shown.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UITopBar.h"
#include "vehicle/body/VehicleController.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr float kRefreshSeconds = 0.2f;  ///< game time

/// The first object of that name below the parent, at any depth.
Ref<SceneObject> ChildOf(const Ref<SceneObject>& parent, std::string_view name) {
    Ref<SceneObject> found;
    if (parent)
        parent->Visit(Inactive::Include, [&](SceneObject& object) {
            // Returning true continues the visit. The parent itself and other names are passed
            // over; a match is stored in found, and the negation turns it into false, which ends
            // the search.
            return &object == parent.Get() || object.Name() != name || !(found = object);
        });
    return found;
}

}  // namespace

VehicleShop* VehicleShopUI::shop() {
    return VehicleShop::instance.Get();
}

// The first screen created becomes the instance, and a later one returns untouched. Lookups under
// a missing banner give empty references, so the texts are tested before use. The object is
// switched off last, once its parts are found.
void VehicleShopUI::OnPanelCreate() {
    if (instance) return;
    instance = this;
    SetShown(panel, false);
    exclusive_ = ChildOf(banners, "RecompensaExclusiva");
    claim_ = ChildOf(exclusive_, "Claim");
    if (const Ref<SceneObject> text = ChildOf(exclusive_, "description"))
        description_ = text->GetInChildren<ui::Text>(Inactive::Include);
    transport_ = ChildOf(banners, "TransportandoVeiculo");
    if (const Ref<SceneObject> text = ChildOf(transport_, "timer"))
        timer_ = text->GetInChildren<ui::Text>(Inactive::Include);
    delivered_ = ChildOf(banners, "RecompensaTransportada");
    object().SetActive(false);
}

void VehicleShopUI::Open() {
    UIPanel::Open();
    SetShown(panel, true);
    UITopBar::SetTopBarState(UITopBar::topBarType::MoneyBackPlayer);
    if (VehicleGarageUI::instance) VehicleGarageUI::instance->DisableAllButtons();
    SetShown(BuyButton, true);
    // The earlier handler is captured before the assignment replaces it, so the back button closes
    // this screen and then does what it did before.
    GameUI::OnBackButtonPress = [screen = Ref(this), before = GameUI::OnBackButtonPress] {
        if (screen) screen->Close();
        if (before) before();
    };
    // Stops a refresh loop left from an earlier opening, so two never run side by side.
    StopAllRoutines();
    Run(Refresh());
}

void VehicleShopUI::Close() {
    UIPanel::Close();
    SetShown(panel, false);
    SetShown(BuyButton, false);
    UITopBar::CloseTopBar();
    StopAllRoutines();
}

// Has no end of its own; Close stops it. The wait comes first, so the loop's first update falls
// 0.2 seconds after opening.
Routine VehicleShopUI::Refresh() {
    for (;;) {
        co_await Seconds(kRefreshSeconds);
        UpdateUI();
    }
}

void VehicleShopUI::UpdateUI() {
    if (!isOpen) return;
    const VehicleShop* shown = shop();
    const bool hasItem = shown && shown->currentVehicleDatabase;
    SetShown(details, hasItem);
    SetShown(browseButtons, hasItem && shown->vehicles.size() > 1);
    // The helpers called at the end use the current item without a check, so this exit has to come
    // before them.
    if (!hasItem) {
        for (const Ref<SceneObject>& hidden :
             {BuyButton, alugarButton, UnlockVehicleWithAdButton, exclusive_, claim_, transport_, delivered_})
            SetShown(hidden, false);
        if (vehicleInfo) vehicleInfo->Close();
        return;
    }
    const VehicleShop::VehicleItem& item = *shown->currentVehicleDatabase;
    SetShown(BuyButton, true);
    vehiclePriceLabel->SetText(fmt::format("$ {}", item.price));
    vehicleNameLabel->SetText(item.name);
    // The index starts at 0, so the first of five reads "1 / 5".
    vehicleCountLabel->SetText(fmt::format("{} / {}", shown->current + 1, shown->vehicles.size()));
    // The refresh may come before the first display vehicle.
    if (shown->currentVehicle)
        if (const auto vehicle = shown->currentVehicle->Get<Vantor::VehicleController>())
            vehicleInfo->ShowVehicleInfo(*vehicle);
    AlugarUI();
    UnlockByAdUI();
    RecompensaTarefa();
}

// Hidden as long as the garage holds a rented entry of this model, and shown again once that entry
// is gone.
void VehicleShopUI::AlugarUI() {
    const VehicleShop::VehicleItem& item = *shop()->currentVehicleDatabase;
    SetShown(alugarButton, item.canAlugar && !VehicleShop::IsRented(item));
}

// After two adverts the label reads "2/3" and the button stays; at three it disappears.
void VehicleShopUI::UnlockByAdUI() {
    const VehicleShop::VehicleItem& item = *shop()->currentVehicleDatabase;
    if (!item.canUnlockWithAd) return SetShown(UnlockVehicleWithAdButton, false);
    const int count = item.playerWatchedAdCount();
    UnlockVehicleWith_AdCount->SetText(fmt::format("{}/{}", count, VehicleShop::kAdvertsToUnlock));
    SetShown(UnlockVehicleWithAdButton, count < VehicleShop::kAdvertsToUnlock);
}

// Points into the catalogue's item, or is null when nothing is on show or the item has no task. It
// belongs to the car on show now, so callers fetch it again rather than keep it through an advert.
const VehicleTaskReward* VehicleShopUI::ShownTask() const {
    const VehicleShop* shown = shop();
    if (!shown || !shown->currentVehicleDatabase || !shown->currentVehicleDatabase->vehicleTaskReward) return nullptr;
    return &*shown->currentVehicleDatabase->vehicleTaskReward;
}

void VehicleShopUI::RecompensaTarefa() {
    const VehicleTaskReward* task = ShownTask();
    if (!task) {
        for (const Ref<SceneObject>& banner : {exclusive_, transport_, delivered_}) SetShown(banner, false);
        return;
    }
    // The banners follow the task: exclusive until claimed, transport while the timer runs,
    // delivered once it is done, and none after the player has dismissed that last one.
    const bool claimed = task->Claimed(), done = task->TimerIsCompleted();
    SetShown(exclusive_, !claimed);
    SetShown(claim_, task->Unlocked());
    if (description_) description_->SetText(task->taskDescription);
    SetShown(transport_, claimed && !done);
    // The delivery is ready a second before the time written runs out.
    if (timer_ && claimed && !done) timer_->SetText(VehicleGarageUI::FormatRemaining(task->SecondsLeft() + 1.0));
    SetShown(delivered_, claimed && done && !task->Completed());
}

// Runs the step at once on platforms without adverts; elsewhere it runs only if the advert was
// completed. The screen is refreshed either way, if it still exists. The shop is dereferenced
// here, so callers check it first.
void VehicleShopUI::AfterAdvert(std::function<void()> step) {
    if (!AdManager::PlatformHasAdverts()) {
        step();
        return UpdateUI();
    }
    AdManager::ShowRewardAd(*shop(), [step = std::move(step), screen = Ref(this)](AdState state) {
        if (state == AdState::Completed) step();
        if (screen) screen->UpdateUI();
    });
}

void VehicleShopUI::Next() {
    if (isOpen && shop()) shop()->NextCar();
}

void VehicleShopUI::Prev() {
    if (isOpen && shop()) shop()->PrevCar();
}

void VehicleShopUI::Buy() {
    if (!isOpen || !shop() || !shop()->currentVehicle) return;
    const VehicleShop::VehicleItem& item = *shop()->currentVehicleDatabase;
    const std::string message = "Comprar o carro <color=#ff962a>" + item.name + "</color> " +
                                fmt::format("por <color=#51f54c>$ {} </color>?", item.price);
    // Bound to the car on show when asked: it is replaced once bought, so a second confirmation buys nothing.
    UIDialog::RequestShowDialog("Compra de Veículo", message, true,
                                [screen = Ref(this), car = shop()->currentVehicle, price = item.price] {
                                    VehicleShop* shown = shop();
                                    // The player may have browsed on or left while the dialog was
                                    // open, so the screen, the shop and the car are all checked
                                    // again.
                                    if (!screen || !shown || !car || shown->currentVehicle != car) return;
                                    // Asked before BuyCar, which answers a short balance with a
                                    // bare false.
                                    if (!GameUI::CheckMoneyWithMessage(price)) return;
                                    if (!shown->BuyCar()) return;
                                    screen->ShowMessageOnPurchased();
                                    GameUI::RefreshUI();
                                });
}

void VehicleShopUI::ShowMessageOnPurchased() {
    UIDialog::RequestShowDialog("Veículo comprado!", "O carro foi enviado para sua garagem");
}

void VehicleShopUI::AlugarVeiculoComAnuncio() {
    if (!shop() || !shop()->currentVehicle) return;
    AfterAdvert([car = shop()->currentVehicle] {
        VehicleShop* shown = shop();
        // The rental belongs to the car that was tapped: if another is on show when the advert
        // ends, or the model has been rented meanwhile, nothing happens.
        if (!shown || !car || shown->currentVehicle != car || VehicleShop::IsRented(*shown->currentVehicleDatabase))
            return;
        shown->AlugarVeiculo();
        UIDialog::RequestShowDialog("Parabéns!", "O veículo foi alugado e está disponível na sua garagem");
    });
}

void VehicleShopUI::UnlockVehicleWithAd() {
    if (!shop() || !shop()->currentVehicleDatabase) return;
    // The advert counts for the model that was tapped, whatever is on show when it ends.
    AfterAdvert([uid = shop()->currentVehicleDatabase->uid, owner = Ref(shop())] {
        if (owner) owner->CountAdvertFor(uid);
    });
}

void VehicleShopUI::Claim_Recompensa() {
    const VehicleTaskReward* task = ShownTask();
    if (!task || task->Claimed() || !task->Unlocked() || !shop()->currentVehicle) return;
    // Claiming comes before the car is added, so the save made by AddCurrentVehicleToGarage covers
    // both.
    task->SetClaimed(true);
    // The entry shares its data with the car on show, so the two marks set here are stored with
    // it. They have to be set before the car is added, as that call also replaces it.
    Json entry = shop()->currentVehicle->Get<VehicleData>()->data;
    entry.Set("IsRecompensa", true);
    entry.Set("RecompensaId", task->taskId);
    shop()->AddCurrentVehicleToGarage();
}

void VehicleShopUI::WatchAd_Recompensa() {
    const VehicleTaskReward* task = ShownTask();
    if (!task || !task->Claimed() || !task->IsUnlockedTime()) return;
    // Only the uid is kept through the advert, and the task is looked up again from it, so the
    // right timer is completed even if another car is on show by then.
    AfterAdvert([uid = shop()->currentVehicleDatabase->uid] {
        const VehicleShop::VehicleItem* item = VehicleDatabase::Find(uid);
        if (!item || !item->vehicleTaskReward) return;
        item->vehicleTaskReward->CompleteTimer();
        GameMain::Save();
    });
}

// Accepted only once the timer is done. Marking the task completed is what keeps the delivered
// banner from returning at the next refresh.
void VehicleShopUI::Close_RecompensaBanner() {
    const VehicleTaskReward* task = ShownTask();
    if (!task || !task->Claimed() || !task->TimerIsCompleted()) return;
    task->SetCompleted(true);
    GameMain::Save();
    UpdateUI();
}

void VehicleShopUI::BackToGarage() {
    // Removes the display car and closes the screen through its instance. The Close that follows
    // also covers the case where there is no shop.
    if (shop()) shop()->CloseShop();
    Close();
    GameScene::LoadGameScene(GameScene::vehicleGarageScene);
}

}  // namespace KorvelStudios
