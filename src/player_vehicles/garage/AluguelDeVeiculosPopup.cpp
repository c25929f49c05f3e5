/*
 * Runs the popup for a selected vehicle whose rental has expired. CheckAluguel opens it;
 * returning, extending and buying each begin by confirming that the vehicle is still rented, and a
 * completed choice saves the profile, closes the popup and raises the update hook. The entry is
 * not kept in the popup: methods read the selected one afresh, because dialogs and adverts let
 * time pass between the steps.
 */
#include "player_vehicles/garage/AluguelDeVeiculosPopup.h"

#include <fmt/format.h>

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "player_vehicles/garage/VehicleDatabase.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/Hooks.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/RewardAd.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/network/InternetStatus.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UIPanelAnimation.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr float kCloseSeconds = 0.5f;

// An empty Json stands for no selection, so callers find no `alg` in it and treat it as not
// rented.
Json SelectedEntry() {
    return VehicleDataManager::GetSelectedVehicleDataSaved().value_or(Json());
}

const VehicleDatabase::VehicleItem* SelectedItem() {
    return VehicleDatabase::Find(SelectedEntry()["uid"].AsText());
}

}  // namespace

void AluguelDeVeiculosPopup::OnPanelCreate() {
    // A second popup returns before it is registered or hidden.
    if (Instance) return;
    Instance = this;
    cg->SetShown(false);
    panel->SetAlpha(0);
    isShowing = false;
    object().SetActive(false);
}

void AluguelDeVeiculosPopup::CheckAluguel() {
    if (isShowing) return;
    VehicleManager::CheckAluguelVeiculo([this](bool rented, float secondsToExpire) {
        // A rental with 30 seconds left opens nothing; one at 0 or below does.
        if (rented && secondsToExpire <= 0) ShowPopup();
    });
}

void AluguelDeVeiculosPopup::ShowPopup() {
    // Tweens of an earlier close may still run on these objects and would work against the opening
    // animation.
    for (const Owner animated : {Owner(panel), Owner(panel->transform()), Owner(cg), Owner(transform())})
        Tween::KillAll(animated);
    Open();
    UIPanelAnimation::PopAndFade(true, UIPanelAnimation::ScaleType::y, cg, panel);
    UpdateVehiclePriceText();
    UpdateExtendOffer();
    isShowing = true;
}

void AluguelDeVeiculosPopup::ClosePopup() {
    UIPanelAnimation::PopAndFade(false, UIPanelAnimation::ScaleType::y, cg, panel);
    // The panel stays open until its closing animation has had its half second. `isShowing` stays
    // true as long, so CheckAluguel cannot reopen the popup midway.
    SequenceEvent::CallDelay(
        *this,
        [this] {
            cg->SetShown(false);
            isShowing = false;
            Close();
        },
        kCloseSeconds);
}

void AluguelDeVeiculosPopup::UpdateVehiclePriceText() {
    const VehicleDatabase::VehicleItem* item = SelectedItem();
    // A vehicle that is not in the database shows $ 0, and BuyCar does nothing for it.
    vehicleBuyPriceText->SetText(fmt::format("$ {}", item ? item->price : 0));
}

void AluguelDeVeiculosPopup::UpdateExtendOffer() {
    // Evaluated when the popup opens, and not again while it is up.
    const bool canExtend = InternetStatus::IsConnected() && RewardAd::CanShow();
    if (extendButton) extendButton->SetActive(canExtend);
    if (noConnection) noConnection->SetActive(!canExtend);
}

bool AluguelDeVeiculosPopup::SelectedIsRented() const {
    // The presence of the key counts, whatever its value.
    return SelectedEntry().Has("alg");
}

void AluguelDeVeiculosPopup::CloseAndAnnounce() {
    ClosePopup();
    ShellHooks::OnRentalUpdated();
}

void AluguelDeVeiculosPopup::Devolver() {
    if (!SelectedIsRented()) return CloseAndAnnounce();
    UIDialog::RequestShowDialog("Devolver Veículo",
                                "Tem certeza que quer devolver este carro?\n ele será removido da sua garagem, e todas "
                                "as modificacões feitas nele serão perdidas.",
                                true, [popup = Ref(this)] {
                                    if (!popup) return;
                                    popup->ClosePopup();
                                    popup->RemoveVehicleFromData();
                                    // Raised after the removal, so that listeners find the vehicle
                                    // gone and the selection reset.
                                    ShellHooks::OnRentalUpdated();
                                });
}

void AluguelDeVeiculosPopup::RemoveVehicleFromData() {
    const Json entry = SelectedEntry();
    // The selection may have changed while the dialog was open, and a car that is not rented must
    // not be removed.
    if (!entry.Has("alg")) return;
    VehicleDataManager::RemoveVehicleFromData(entry["key_save"].AsText());
    // The removed entry was the selected one, so the selection has to move elsewhere.
    VehicleDataManager::SetPlayerSelectedVehicle(0);
    GameMain::Save();
}

void AluguelDeVeiculosPopup::WatchAdProlongarAluguel() {
    if (!SelectedIsRented()) return CloseAndAnnounce();
    AdManager::ShowRewardAd(*this, [popup = Ref(this)](AdState state) {
        if (state == AdState::Completed && popup) popup->OnWatchAdProlongarTempo();
    });
}

void AluguelDeVeiculosPopup::OnWatchAdProlongarTempo() {
    const Json entry = SelectedEntry();
    // Tested a second time because the advert took a while: a car that is no longer rented gets no
    // new time.
    if (!entry.Has("alg")) return CloseAndAnnounce();
    VehicleManager::StartRental(entry);
    GameMain::Save();
    UIDialog::RequestShowDialog("Aluguel de Veículo",
                                "Aluguel prolongado com sucesso!\n Você ganhou mais 45 minutos com este carro.", true,
                                [popup = Ref(this)] {
                                    if (popup) popup->CloseAndAnnounce();
                                });
}

void AluguelDeVeiculosPopup::BuyCar() {
    Json entry = SelectedEntry();
    if (!entry.Has("alg")) return CloseAndAnnounce();
    const VehicleDatabase::VehicleItem* item = SelectedItem();
    if (!item) return;
    // Exactly the price is enough: 1000 in hand for a car of 1000 leaves 0.
    if (GameMain::PlayerMoney() < item->price) {
        GameDialogMessages::DontHaveMoney();
        return;
    }
    GameMain::AddPlayerMoney(-item->price);
    entry.Remove("alg");
    entry.Remove("algtm");
    // One save, made after both the payment and the removal of the rental keys.
    GameMain::Save();
    UIDialog::RequestShowDialog("Veículo comprado!", "O carro foi enviado para sua garagem", true, [popup = Ref(this)] {
        if (popup) popup->CloseAndAnnounce();
    });
}

}  // namespace KorvelStudios
