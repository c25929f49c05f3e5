/*
 * Runs the screen on which the alternatives of one `EnablePart` are browsed, bought and fitted.
 * Open binds the target and a first selection, Select shows a part on the car as a preview, Buy
 * fits, removes or pays for it, and Close returns the car to what the data holds. `selected` is
 * shared by all of them, with -1 for the factory state. UpdateUI also reframes the orbit camera,
 * while Select alone turns the second camera through LookCamera.
 */
#include "player_vehicles/workshop/EnablePartsUI.h"

#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "player_vehicles/customs/EnablePart.h"
#include "player_vehicles/customs/VehicleCustomsStore.h"
#include "player_vehicles/equipment/VehicleDoors.h"
#include "player_vehicles/workshop/CustomStoreCamera.h"
#include "player_vehicles/workshop/CustomVehicleCameraAdvanced.h"
#include "shell/ui/UIDialog.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

using Template = VehicleCustomsCameraPreset::Template;

constexpr float kClampedHeight = 11.f;

// Null when there is no store, no car in it or no doors on the car, so callers test the result.
Ref<VehicleDoors> Doors() {
    const auto& store = VehicleCustomsStore::current;
    return store && store->target ? store->target->object().Get<VehicleDoors>() : nullptr;
}

Ref<MeshRenderer> RendererOf(const SceneObject& object) {
    if (const auto own = object.Get<MeshRenderer>()) return own;
    // Inactive children count too, so a part that is switched off can still be framed.
    return object.GetInChildren<MeshRenderer>(Inactive::Include);
}

}  // namespace

// This and the next three getters read `target` unchecked, so they may be called only while an
// item is open.
int EnablePartsUI::installedIndex() const {
    return target->installedIndex();
}

bool EnablePartsUI::isPurchased() const {
    return target->IsPurchased(selected);
}

bool EnablePartsUI::isInstalled() const {
    return target->IsInstalled(selected);
}

int EnablePartsUI::price() const {
    return target->GetPrice(selected);
}

void EnablePartsUI::SetTitle(const std::string& titlelabel) {
    if (title) title->SetText(titlelabel);
}

void EnablePartsUI::Open(const std::string& identifier) {
    customsUI = VehicleCustomsUI::instance;
    // An identifier of another kind of item gives null, and the screen returns before it opens
    // navigation or listens for the buy button.
    target = VehicleCustomsUI::FindItem(identifier).As<EnablePart>();
    if (!target) return;
    // With `multiParts` several alternatives can be fitted together, so there is no single
    // installed one to start from.
    selected = target->multiParts ? 0 : installedIndex();
    if (const auto preset = target->cameraPreset; preset && CustomStoreCamera::current) {
        if (preset->presetTemplate == Template::VehicleTrunk) {
            CustomStoreCamera::current->SetPreset(*preset);
            if (const auto doors = Doors()) doors->SetOpenTrunk(true);
        } else if (preset->presetTemplate == Template::VehicleInterior && VehicleCustomsStore::current->target) {
            const auto& seat = VehicleCustomsStore::current->target->cameraSettings.firstPersonPosition;
            // The seat is taken before UpdateUI runs, because RefreshCamera checks the camera type
            // to decide whether it may focus on the part.
            if (seat) CustomStoreCamera::current->SetFirstPerson(*seat);
        }
    }
    OpenNavigation();
    UpdateUI();
    customsUI->onRequestBuy.Connect(this, &EnablePartsUI::Buy);
    Select(selected);
}

void EnablePartsUI::Select(int i) {
    if (!target) return;
    // Starting from the state in the data keeps the part tried before from staying on beside the
    // new one.
    target->EnableOnlyFromData();
    // Set before UpdateUI and LookCamera, which both read it.
    selected = i;
    target->SetEnable(i);
    UpdateUI();
    LookCamera();
}

void EnablePartsUI::NextItem() {
    if (!target) return;
    const int last = int(target->itens.size()) - 1;
    // After the last item comes the factory state, or item 0 if the set has a default part. Three
    // items without a default go 0, 1, 2, -1, 0.
    selected = selected < last ? selected + 1 : target->hasDefault() ? 0 : -1;
    Select(selected);
}

void EnablePartsUI::PreviousItem() {
    if (!target) return;
    const int lowest = target->hasDefault() ? 0 : -1;
    // The same ring backwards: from the lowest entry it jumps to the last item.
    selected = selected > lowest ? selected - 1 : int(target->itens.size()) - 1;
    Select(selected);
}

bool EnablePartsUI::IsFree() const {
    // The test for -1 must come first, since the list cannot be indexed with it.
    return selected < 0 || target->itens.at(selected).defaultPart || target->itens[selected].price == 0;
}

void EnablePartsUI::UpdateUI() {
    if (!target || !customsUI) return;
    RefreshCamera();
    const bool owned = IsFree() || isPurchased();
    // The order of the cases matters: a fitted part of a `multiParts` set has to be caught before
    // the plain installed case, or it could not be taken off.
    customsUI->UpdateBuyButton(!owned                                ? ShopState::Shopping
                               : isInstalled() && target->multiParts ? ShopState::CanUninstall
                               : isInstalled()                       ? ShopState::Installed
                                                                     : ShopState::Purchased);
    // A default part goes by the factory label too, unless the set asks for its own name.
    const bool factory = selected < 0 || (target->itens.at(selected).defaultPart && !target->namesFactoryPart);
    std::string name = factory ? "De Fabrica" : target->itens[selected].name;
    // An unnamed item is called by the screen's title and its index.
    if (name.empty()) name = fmt::format("{} {}", title ? std::string(title->GetText()) : "", selected);
    itemName->SetText(name);
    // Counts from one, so the factory state reads 0: of three items, -1 shows "0 / 3" and index 2
    // shows "3 / 3".
    count->SetText(fmt::format("{} / {}", selected + 1, target->itens.size()));
    customsUI->UpdatePriceLabel(!isPurchased(), price());
}

int EnablePartsUI::Framed() const {
    if (selected >= 0) return selected;
    // With nothing selected the search runs from the end. It returns 0 if no item has objects, so
    // callers still check for an empty list and for missing objects.
    for (int i = int(target->itens.size()) - 1; i >= 0; --i)
        if (!target->itens[i].objects.empty()) return i;
    return 0;
}

void EnablePartsUI::RefreshCamera() {
    const auto orbit = CustomStoreCamera::current;
    if (!orbit || target->itens.empty()) return;
    const EnablePart::EnablePartObject& part = target->itens.at(Framed());
    if (part.objects.empty() || !part.objects.front()) return;
    const Ref<MeshRenderer> renderer = RendererOf(*part.objects.front());
    if (!renderer) return;
    // Inside the cabin the camera stands where the driver's eyes are; a focus would pull it into the part.
    const bool seated = orbit->currentCameraType == CustomStoreCamera::CameraType::FirstPerson;
    if (const auto preset = target->cameraPreset; preset && !seated)
        orbit->SmoothOrbitFocus(renderer->WorldBounds().Center(), preset->angle, preset->height, preset->distance);
    // Applied after the preset of the whole set, so a part's own preset has the last word. It also
    // applies in the cabin.
    if (const auto preset = part.cameraPreset) {
        if (preset->clampFocused) orbit->orbit.height = kClampedHeight;
        orbit->SetPreset(*preset);
    }
}

void EnablePartsUI::LookCamera() {
    const auto rig = CustomVehicleCameraAdvanced::Instance;
    if (!rig || target->itens.empty()) return;
    const EnablePart::EnablePartObject& part = target->itens.at(Framed());
    if (part.objects.empty() || !part.objects.front()) return;
    // ViewTarget starts an ease that reads `focusPoint` on each step, so the corrections below
    // still take effect after the call.
    rig->ViewTarget(part.objects.front()->transform(), true);
    // A part on the car's middle line is looked at from one side.
    if (rig->focusPoint.x > -0.2f && rig->focusPoint.x < 0.2f) {
        // The test uses world coordinates, so it relies on the car standing with its middle at x =
        // 0. A part at x 0.1, z 0.3 is viewed at -0.5, 0.7; at z 1.8 only x changes.
        rig->focusPoint.x = -0.5f;
        if (rig->focusPoint.z > -0.5f && rig->focusPoint.z < 0.5f) rig->focusPoint.z = 0.7f;
    }
}

void EnablePartsUI::Buy() {
    if (!target || !isOpen) return;
    if (IsFree() || isPurchased()) {
        if (isInstalled()) {
            // A part of a single-choice set is replaced by fitting another, never removed, and the
            // factory state has nothing to remove.
            if (!target->multiParts || selected < 0) return;
            target->Uninstall(selected);
        } else {
            target->SetInstalled(selected);
        }
        VehicleCustomsStore::SaveGame();
        UpdateUI();
        return;
    }
    // Nothing is marked as bought here; that waits for the callback, which first checks that the
    // screen still exists.
    customsUI->RequestPurchase(price(), [self = Ref<EnablePartsUI>(this)] {
        if (self) self->ConfirmBuy();
    });
}

void EnablePartsUI::ConfirmBuy() {
    if (!target) return;
    // Ownership is saved before the question is asked, so declining to install does not lose the
    // purchase.
    target->SetPurchased(selected);
    VehicleCustomsStore::SaveGame();
    UpdateUI();
    UIDialog::RequestShowDialog("Aviso", "Item comprado com sucesso\nInstalar item?", true,
                                [self = Ref<EnablePartsUI>(this), part = selected] {
                                    // `part` was copied when the dialog opened, so browsing on
                                    // meanwhile does not change which alternative is fitted.
                                    if (!self || !self->target) return;
                                    self->target->SetInstalled(part);
                                    VehicleCustomsStore::SaveGame();
                                    self->UpdateUI();
                                });
}

void EnablePartsUI::Close() {
    VehicleCustomsUIPanel::Close();
    if (!customsUI) return;
    customsUI->HideBuyButton();
    customsUI->onRequestBuy.Disconnect(this);
    const auto orbit = CustomStoreCamera::current;
    if (target) {
        // The lid is opened by Open for this template alone, so it is closed under the same
        // condition.
        if (const auto preset = target->cameraPreset; preset && preset->presetTemplate == Template::VehicleTrunk) {
            if (orbit) orbit->SetPreset(*preset);
            if (const auto doors = Doors()) doors->SetOpenTrunk(false);
        }
        // Takes off a preview that was not fitted; it needs `target`, so it comes before the
        // reset.
        target->EnableOnlyFromData();
    }
    // From here a late purchase callback or dialog answer finds no target and does nothing.
    target = nullptr;
    if (CustomVehicleCameraAdvanced::Instance) CustomVehicleCameraAdvanced::Instance->ResetCamera(true);
    if (orbit) orbit->SmoothToOrbit(true);
}

}  // namespace KorvelStudios::Vehicles::Customs
