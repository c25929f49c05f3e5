/*
 * Adjusts the car's suspension one axle at a time, with sliders for height, camber and offset.
 * ShowAxle loads the chosen axle into the sliders and frames it, and SetValue writes all three
 * sliders back to that same axle. The two share front_or_rear, so it must match what the sliders
 * show. Changes reach the item at once, while Buy settles the price and SetInstalled stores the
 * result.
 */
#include "player_vehicles/workshop/SuspensionUI.h"

#include "player_vehicles/customs/CustomSuspension.h"
#include "player_vehicles/customs/VehicleCustomsStore.h"
#include "player_vehicles/workshop/CustomStoreCamera.h"
#include "player_vehicles/workshop/CustomVehicleCameraAdvanced.h"
#include "shell/ui/UISlider.h"
#include "vehicle/body/VehicleController.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

// A tenth of the height slider's range of 0 to 1.
constexpr float kHeightStep = 0.1f;
constexpr float kFrontYaw = 150.f, kRearYaw = 45.f, kSideOffset = 14.f;

}  // namespace

void SuspensionUI::Open(const std::string& identifier) {
    customsUI = VehicleCustomsUI::instance;
    target = VehicleCustomsUI::FindItem(identifier).As<CustomSuspension>();
    if (!target) return;
    if (CustomStoreCamera::current) {
        CustomStoreCamera::current->SetCameraSideOffset_Regular(true);
        CustomStoreCamera::current->offset_camera_side = kSideOffset;
    }
    OpenNavigation();
    customsUI->onRequestBuy.Connect(this, &SuspensionUI::Buy);
    // Fills the sliders from the front axle and refreshes the bar, so Open needs no UpdateUI of
    // its own.
    SetFront();
    free_purchase = false;
}

void SuspensionUI::Close() {
    VehicleCustomsUIPanel::Close();
    if (!customsUI) return;
    customsUI->HideBuyButton();
    customsUI->onRequestBuy.Disconnect(this);
    // Reload runs while the item is still held; the next line lets go of it.
    if (target) target->Reload();
    target = nullptr;
    if (CustomVehicleCameraAdvanced::Instance) CustomVehicleCameraAdvanced::Instance->ResetCamera(true);
    if (CustomStoreCamera::current) CustomStoreCamera::current->ResetView();
}

void SuspensionUI::SetFront() {
    ShowAxle(0);
}

void SuspensionUI::SetRear() {
    ShowAxle(1);
}

// Axle 0 is the front and 1 the rear. The index is stored before the refresh, which lights the
// matching button.
void SuspensionUI::ShowAxle(int axle) {
    if (!target) return;
    front_or_rear = axle;
    const CustomSuspension::Axle& shown = axle == 0 ? target->frontWheels : target->rearWheels;
    // Where the axle is heading, not where an easing has got to.
    susp_height->SetValueWithoutNotify(shown.target_height_value);
    // All three sliders load silently, so no listener runs while some of them still hold the other
    // axle's figures.
    camber->SetValueWithoutNotify(shown.Camber());
    offset->SetValueWithoutNotify(shown.offsetX);
    if (CustomStoreCamera::current) CustomStoreCamera::current->SetAngle(axle == 0 ? kFrontYaw : kRearYaw);
    if (const auto rig = CustomVehicleCameraAdvanced::Instance) {
        rig->ResetCamera(true);
        // The z sign picks the end of the car: 1 for the front axle, -1 for the rear.
        rig->ViewPoint({-1.f, 1.f, axle == 0 ? 1.f : -1.f}, true);
        const auto body = VehicleCustomsStore::current && VehicleCustomsStore::current->target
                              ? VehicleCustomsStore::current->target->object().Get<Vantor::VehicleController>()
                              : nullptr;
        // The distance grows with the car: a size of 4.5 gives 3.6. With no body to measure, 5
        // stands in and gives 4.
        rig->targetDistance = (body ? body->Size() : 5.f) * 0.8f;
        rig->sideScreenOffset = true;
    }
    UpdateUI();
}

// Writes to the selected axle only. Offset and camber go onto the axle itself, while the height
// goes through the item's SetFront or SetRear.
void SuspensionUI::SetValue() {
    if (!isOpen || !target) return;
    CustomSuspension::Axle& axle = front_or_rear == 0 ? target->frontWheels : target->rearWheels;
    axle.offsetX = offset->Value();
    axle.SetCamber(camber->Value());
    front_or_rear == 0 ? target->SetFront(susp_height->Value()) : target->SetRear(susp_height->Value());
    UpdateUI();
}

void SuspensionUI::UpValue() {
    // Clamped to the slider's ends, so a step up from 0.95 stops at 1.
    susp_height->SetValue(Clamp01(susp_height->Value() + kHeightStep));
    SetValue();
}

void SuspensionUI::DownValue() {
    susp_height->SetValue(Clamp01(susp_height->Value() - kHeightStep));
    SetValue();
}

void SuspensionUI::ResetValue() {
    if (!target) return;
    CustomSuspension::Axle& axle = front_or_rear == 0 ? target->frontWheels : target->rearWheels;
    axle.SetStockHeight();
    // SetValue below reads the height back from the slider, so the slider must hold the stock
    // height by then, or the old height would go back onto the axle.
    susp_height->SetValueWithoutNotify(axle.default_height_value);
    camber->SetValue(0.f);
    offset->SetValue(0.f);
    SetValue();
}

void SuspensionUI::UpdateUI() {
    if (!isOpen || !target || !customsUI) return;
    const bool heightsStored = target->FreePurchase();
    // Installed wins over the other two states. Otherwise the heights are free if paid for during
    // this visit or if the item reports a free purchase.
    customsUI->UpdateBuyButton(target->IsInstalled()            ? ShopState::Installed
                               : free_purchase || heightsStored ? ShopState::Purchased
                                                                : ShopState::Shopping);
    // Kept in a member because Buy charges this figure, so UpdateUI must have run since the last
    // change that affects it.
    price = free_purchase || heightsStored ? 0 : kHeightPrice;
    customsUI->UpdatePriceLabel(price == kHeightPrice, price);
    frontButton->transform().Find("on")->object().SetActive(front_or_rear == 0);
    rearButton->transform().Find("on")->object().SetActive(front_or_rear == 1);
}

void SuspensionUI::Buy() {
    if (!isOpen || !target) return;
    // An installed setup needs no purchase, so pressing again only refreshes the bar.
    if (!target->IsInstalled()) {
        if (free_purchase || target->FreePurchase()) {
            SetInstalled();
        } else {
            customsUI->RequestPurchase(price, [self = Ref<SuspensionUI>(this)] {
                if (!self) return;
                self->SetInstalled();
                // Once paid, later height changes can be installed without charge until Open
                // clears the flag.
                self->free_purchase = true;
            });
        }
    }
    UpdateUI();
}

// Shared by the free and the paid path. The item is marked installed before the game is saved, so
// the save includes it.
void SuspensionUI::SetInstalled() {
    if (!target) return;
    target->SetInstalled();
    VehicleCustomsStore::SaveGame();
    UpdateUI();
}

}  // namespace KorvelStudios::Vehicles::Customs
