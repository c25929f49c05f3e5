/*
 * Lets the player step through rims and sizes and buy or fit the pair on show. A step changes
 * selected_wheel or selected_size, passes it to the wheel item, then redraws the labels and the
 * buy bar from that item's answers. The shared bar reaches this screen through onRequestBuy,
 * connected by Open and disconnected by Close. While target is null the steppers, Buy and the
 * redraw do nothing.
 */
#include "player_vehicles/workshop/VehicleCustomWheelsUI.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "player_vehicles/customs/VehicleCustomsStore.h"
#include "player_vehicles/customs/VehicleWheelsManager.h"
#include "player_vehicles/workshop/CustomStoreCamera.h"
#include "shell/ui/UIDialog.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

// The label shows the size times ten, so one step moves it by one: 1.6 reads 16", and the next
// step 17".
constexpr float kSizeStep = 0.1f;

}  // namespace

// An unknown key returns before the screen is pushed or the handler connected. OpenNavigation
// closes the screen below, and an item screen's Close may hide the buy bar, so the redraw has to
// come after it.
void VehicleCustomWheelsUI::Open(const std::string& identifier) {
    customsUI = VehicleCustomsUI::instance;
    target = VehicleCustomsUI::FindItem(identifier).As<CustomItemWheel>();
    if (!target) return;
    const CustomItemWheel::Choice installed = target->GetInstalled();
    selected_wheel = installed.wheel;
    selected_size = installed.size;
    if (target->cameraPreset && CustomStoreCamera::current && CustomStoreCamera::current->pivot)
        CustomStoreCamera::current->SmoothOrbitFocus(CustomStoreCamera::current->pivot->Position() + kUp * 0.5f, 120.f,
                                                     14.f, target->cameraPreset->distance);
    OpenNavigation();
    UpdateUI();
    customsUI->onRequestBuy.Connect(this, &VehicleCustomWheelsUI::Buy);
}

// Until the first Open sets customsUI there is nothing to undo. Reload needs target, so target is
// cleared after it.
void VehicleCustomWheelsUI::Close() {
    VehicleCustomsUIPanel::Close();
    if (!customsUI) return;
    customsUI->HideBuyButton();
    customsUI->onRequestBuy.Disconnect(this);
    if (target) target->Reload();
    target = nullptr;
    if (CustomStoreCamera::current) CustomStoreCamera::current->ResetView();
}

// The factory rim is recognised by its template's name, not by a fixed index. Testing the index
// first keeps -1 away from at(). Callers check target beforehand.
bool VehicleCustomWheelsUI::IsFactoryRim(int index) const {
    const VehicleWheelsManager& wheels = *target->vehicleWheels;
    return index >= 0 && wheels.templateWheelDefault &&
           wheels.presetDatabase->wheels.at(index).rimTemplate.name == wheels.templateWheelDefault.name;
}

// With five rims and the factory one at 2, a step from 1 lands on 3, and a step from 4 wraps to
// -1. If the factory rim is the last, the second increment does the wrapping.
void VehicleCustomWheelsUI::NextWheel() {
    if (!target) return;
    const int size = target->wheelCount();
    if (++selected_wheel >= size) selected_wheel = -1;
    // The factory's rim is only ever offered as "De Fabrica".
    if (IsFactoryRim(selected_wheel) && ++selected_wheel >= size) selected_wheel = -1;
    target->SelectWheel(selected_wheel);
    UpdateUI();
}

void VehicleCustomWheelsUI::PrevWheel() {
    if (!target) return;
    // No second wrap is needed: skipping a factory rim at index 0 gives -1, which is a valid
    // choice. An empty catalogue also ends at -1.
    if (--selected_wheel < -1) selected_wheel = target->wheelCount() - 1;
    if (IsFactoryRim(selected_wheel)) --selected_wheel;
    target->SelectWheel(selected_wheel);
    UpdateUI();
}

void VehicleCustomWheelsUI::IncraseWheelSize() {
    if (!target) return;
    // The clamp also cuts a partial step: 1.95 with a maximum of 2.0 becomes 2.0, not 2.05.
    selected_size = Clamp(selected_size + kSizeStep, target->vehicleWheels->minSize, target->vehicleWheels->maxSize);
    target->SelectSize(selected_size);
    UpdateUI();
}

void VehicleCustomWheelsUI::DecraseWheelSize() {
    if (!target) return;
    selected_size = Clamp(selected_size - kSizeStep, target->vehicleWheels->minSize, target->vehicleWheels->maxSize);
    target->SelectSize(selected_size);
    UpdateUI();
}

void VehicleCustomWheelsUI::UpdateUI() {
    if (!target || !customsUI) return;
    const bool purchased = target->IsPurchased();
    customsUI->UpdateBuyButton(!purchased              ? ShopState::Shopping
                               : target->IsInstalled() ? ShopState::Installed
                                                       : ShopState::Purchased);
    itemName->SetText(target->GetWheelName());
    // The factory rim at -1 reads as 0, and the last rim as the full count.
    count->SetText(fmt::format("{} / {}", selected_wheel + 1, target->wheelCount()));
    title->SetText("Rodas");
    // Rounded because repeated steps of 0.1f drift: a size just under 1.7 would be cut to 16 by
    // truncation.
    wheelSize->SetText(fmt::format("{}\"", RoundToInt(selected_size * 10.f)));
    customsUI->UpdatePriceLabel(!purchased, target->GetWheelPrice());
}

// An unpaid rim goes through the purchase dialog; a paid one that is not fitted is installed at
// once, free of charge.
void VehicleCustomWheelsUI::Buy() {
    if (!target || !isOpen) return;
    if (!target->IsPurchased()) {
        customsUI->RequestPurchase(target->GetWheelPrice(), [self = Ref<VehicleCustomWheelsUI>(this)] {
            if (!self) return;
            self->ConfirmBuy();
            VehicleCustomsStore::SaveGame();
        });
    } else if (!target->IsInstalled()) {
        target->SetInstalled(selected_wheel, selected_size);
        VehicleCustomsStore::SaveGame();
    }
    UpdateUI();
}

void VehicleCustomWheelsUI::ConfirmBuy() {
    if (!target) return;
    target->SetPurchased();
    UpdateUI();
    // The wheel and size are captured now, so stepping on before the answer does not change what
    // gets fitted. If the screen has closed by then, target is null and the rim stays bought but
    // not installed.
    UIDialog::RequestShowDialog(
        "Aviso", "Item comprado com sucesso\nInstalar item?", true,
        [self = Ref<VehicleCustomWheelsUI>(this), wheel = selected_wheel, size = selected_size] {
            if (!self || !self->target) return;
            self->target->SetInstalled(wheel, size);
            VehicleCustomsStore::SaveGame();
            self->UpdateUI();
        });
}

}  // namespace KorvelStudios::Vehicles::Customs
