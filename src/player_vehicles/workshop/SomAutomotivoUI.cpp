/*
 * Lets the player browse speaker boxes and their themes, buy them and fit them, with the trunk
 * held open meanwhile. The next and previous methods change the selected indices and pass through
 * Select, which shows the choice on the car, refreshes the labels and moves the camera. Buy fits a
 * box already owned or asks the bar for a purchase, which comes back through ConfirmBuy. An index
 * of -1 means no box throughout, so it has to be tested before the list is indexed. Close undoes
 * the camera mode and shuts the trunk.
 */
#include "player_vehicles/workshop/SomAutomotivoUI.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "player_vehicles/customs/CustomSomAutomotivo.h"
#include "player_vehicles/customs/VehicleCustomsStore.h"
#include "player_vehicles/equipment/VehicleDoors.h"
#include "player_vehicles/workshop/CustomStoreCamera.h"
#include "player_vehicles/workshop/CustomVehicleCameraAdvanced.h"
#include "shell/ui/UIDialog.h"
#include "vehicle/body/CarController.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

constexpr float kRearDistance = 4.f, kRearHeight = 22.f, kTrunkHeight = 11.f;
constexpr float kBehindCabin = -0.1f;  ///< metres along the car's z
constexpr float kAboveBox = 0.5f;

// Null when there is no store or it holds no car; callers must test it.
Ref<SceneObject> Car() {
    const auto& store = VehicleCustomsStore::current;
    return store && store->target ? Ref<SceneObject>(store->target->object()) : nullptr;
}

void OpenTrunk(bool open) {
    if (const auto car = Car())
        if (const auto doors = car->Get<VehicleDoors>()) doors->SetOpenTrunk(open);
}

}  // namespace

void SomAutomotivoUI::SetTitle(const std::string& titlelabel) {
    if (title) title->SetText(titlelabel);
}

void SomAutomotivoUI::Open(const std::string& identifier) {
    customsUI = VehicleCustomsUI::instance;
    target = VehicleCustomsUI::FindItem(identifier).As<CustomSomAutomotivo>();
    if (!target) return;
    som_selected = target->currentInstalled();
    // Browsing starts from what is fitted. With no box there is no theme to ask for, so the skin
    // falls back to 0.
    skin_selected = som_selected >= 0 ? target->GetSkinInstalled(som_selected) : 0;
    OpenNavigation();
    UpdateUI();
    customsUI->onRequestBuy.Connect(this, &SomAutomotivoUI::Buy);
    if (const auto orbit = CustomStoreCamera::current) {
        if (target->cameraPreset) {
            orbit->SetPreset(*target->cameraPreset);
        } else {
            orbit->orbit.distance = kRearDistance;
            // Select, called below, goes through RefreshCamera and lowers this to kTrunkHeight
            // whenever the orbit camera's object is active.
            orbit->orbit.height = kRearHeight;
            orbit->SetAngle(0.f);
        }
    }
    Select(som_selected);
    OpenTrunk(true);
}

// Zero for no box, which is what makes the skin methods return before they divide by it.
int SomAutomotivoUI::ThemeCount() const {
    return som_selected >= 0 ? int(target->somObjects.at(som_selected).themes.size()) : 0;
}

// Expects skin_selected to suit box i already, so callers that change the box reset the skin
// first.
void SomAutomotivoUI::Select(int i) {
    if (!target) return;
    som_selected = i;
    target->SetSom(i, skin_selected);
    UpdateUI();
    RefreshCamera();
    LookCamera();
}

void SomAutomotivoUI::NextSom() {
    if (!target) return;
    const int last = int(target->somObjects.size()) - 1;
    // No box is one stop in the cycle: with three boxes the order is -1, 0, 1, 2, then -1 again.
    // An empty list gives a last index of -1 and stays at no box.
    som_selected = som_selected >= last ? -1 : som_selected + 1;
    skin_selected = 0;
    Select(som_selected);
}

void SomAutomotivoUI::PreviousSom() {
    if (!target) return;
    // Stepping back from no box goes to the last one, and from box 0 to no box.
    som_selected = som_selected < 0 ? int(target->somObjects.size()) - 1 : som_selected - 1;
    skin_selected = 0;
    Select(som_selected);
}

void SomAutomotivoUI::NextSkin() {
    if (!target || ThemeCount() == 0) return;
    skin_selected = (skin_selected + 1) % ThemeCount();
    Select(som_selected);
}

void SomAutomotivoUI::PreviousSkin() {
    if (!target || ThemeCount() == 0) return;
    // Adding the count keeps the left side from going negative: with three themes, skin 0 gives (0
    // - 1 + 3) % 3 = 2.
    skin_selected = (skin_selected - 1 + ThemeCount()) % ThemeCount();
    Select(som_selected);
}

void SomAutomotivoUI::UpdateUI() {
    if (!target || !customsUI) return;
    if (som_selected < 0) {
        // Having no box is never for sale: it is either the current state or one that can be
        // chosen freely.
        customsUI->UpdateBuyButton(target->currentInstalled() < 0 ? ShopState::Installed : ShopState::Purchased);
        customsUI->UpdatePriceLabel(false, 0);
        itemName->SetText("Sem Som");
    } else {
        const SomObject& box = target->somObjects.at(som_selected);
        const bool owned = target->IsPurchased(som_selected);
        customsUI->UpdateBuyButton(!owned                              ? ShopState::Shopping
                                   : target->IsInstalled(som_selected) ? ShopState::Installed
                                                                       : ShopState::Purchased);
        customsUI->UpdatePriceLabel(!owned, box.price);
        itemName->SetText(box.name.empty() ? fmt::format("{} {}", title->GetText(), som_selected) : box.name);
    }
    // Shown counting from one, so no box reads as 0 / 3 when there are three.
    count->SetText(fmt::format("{} / {}", som_selected + 1, target->somObjects.size()));
    skinCount->SetText(fmt::format("{} / {}", skin_selected + 1, ThemeCount()));
    // A single theme leaves nothing to choose, so the panel appears from two upwards.
    skinPanel->SetActive(som_selected >= 0 && ThemeCount() > 1);
}

void SomAutomotivoUI::RefreshCamera() {
    if (const auto orbit = CustomStoreCamera::current; orbit && orbit->object().ActiveInHierarchy())
        orbit->orbit.height = kTrunkHeight;
}

void SomAutomotivoUI::LookCamera() {
    const auto rig = CustomVehicleCameraAdvanced::Instance;
    const auto car = Car();
    if (!rig || !car) return;
    Ref<SceneObject> box = som_selected >= 0 ? target->somObjects.at(som_selected).gameObject : nullptr;
    // With no box selected, or one without an object, the camera takes the last box in the list
    // that has an object, so the view still shows where boxes go.
    for (int i = int(target->somObjects.size()) - 1; i >= 0 && !box; --i) box = target->somObjects[i].gameObject;
    if (!box) return;
    rig->ViewTarget(box->transform(), true);
    const Vec3 local = car->transform().InverseTransformPoint(box->transform().Position());
    // Measured in the car's own space, so the test holds whichever way the car is turned. A box at
    // z -1.2 is behind the cabin; one at 0.3 is inside it.
    if (local.z < kBehindCabin) {
        rig->ViewTarget(box->transform(), true);
        rig->focusPoint += kUp * kAboveBox;
        return;
    }
    // A box in the cabin is seen from the driver's place, on the car's middle line.
    rig->camType = CustomVehicleCameraAdvanced::CamType::Fixed;
    if (const auto car_controller = car->Get<Vantor::CarController>(); car_controller && car_controller->SteerWheel) {
        const Transform& wheel = *car_controller->SteerWheel;
        // Takes the wheel's sideways offset back out: a local x of -0.35 moves the point 0.35
        // along the wheel's right. Without a steering wheel the first-person position is not set
        // here.
        rig->SetFirstPersonPosition(wheel.Position() - wheel.Right() * wheel.LocalPosition().x, std::nullopt);
    }
    rig->ViewTarget(box->transform(), true);
}

void SomAutomotivoUI::Buy() {
    if (!target || !isOpen) return;
    if (target->IsPurchased(som_selected)) {
        if (!target->IsInstalled(som_selected)) target->SetInstall(som_selected);
        target->SaveSkin(som_selected, skin_selected);
    } else {
        // The purchase is confirmed through a callback, which tests its reference before using the
        // panel.
        customsUI->RequestPurchase(target->somObjects.at(som_selected).price, [self = Ref<SomAutomotivoUI>(this)] {
            if (self) self->ConfirmBuy();
        });
    }
    UpdateUI();
}

void SomAutomotivoUI::ConfirmBuy() {
    if (!target) return;
    target->Purchase(som_selected);
    target->SaveSkin(som_selected, skin_selected);
    // Saved before the question about fitting, so declining it still keeps the purchase.
    VehicleCustomsStore::SaveGame();
    UpdateUI();
    // The box index is copied into the callback, so the answer applies to the box just bought even
    // if the selection has moved on.
    UIDialog::RequestShowDialog("Aviso", "Item comprado com sucesso\nInstalar item?", true,
                                [self = Ref<SomAutomotivoUI>(this), box = som_selected] {
                                    // Close clears target, so an answer given after that fits
                                    // nothing.
                                    if (!self || !self->target) return;
                                    self->target->SetInstall(box);
                                    VehicleCustomsStore::SaveGame();
                                    self->UpdateUI();
                                });
}

void SomAutomotivoUI::Close() {
    VehicleCustomsUIPanel::Close();
    if (!customsUI) return;
    customsUI->HideBuyButton();
    customsUI->onRequestBuy.Disconnect(this);
    if (target) target->Reload();
    target = nullptr;
    if (CustomStoreCamera::current) CustomStoreCamera::current->ResetView();
    // Finds the car through the store, so it still works after target is cleared.
    OpenTrunk(false);
    if (const auto rig = CustomVehicleCameraAdvanced::Instance) {
        // A box in the cabin leaves the rig Fixed, so the mode goes back to Orbit before the
        // reset.
        rig->camType = CustomVehicleCameraAdvanced::CamType::Orbit;
        rig->ResetCamera(true);
    }
}

}  // namespace KorvelStudios::Vehicles::Customs
