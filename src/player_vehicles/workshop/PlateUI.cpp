/*
 * Drives the workshop panel where the player types a plate text and hides or shows the front
 * plate. Open looks the item up, reloads it and points the cameras at a plate. Typed text goes
 * straight to the item as a preview, and the bar's buy request stores it through Save, while the
 * front plate switch calls Save itself. Close lets go of the item and gives the cameras back.
 */
#include "player_vehicles/workshop/PlateUI.h"

#include "engine/render/WorldText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "player_vehicles/customs/CustomPlate.h"
#include "player_vehicles/customs/VehicleCustomsStore.h"
#include "player_vehicles/workshop/CustomStoreCamera.h"
#include "player_vehicles/workshop/CustomVehicleCameraAdvanced.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

constexpr float kPlateYaw = 170.f, kSideOffset = 18.f;
// Past 70 either way, the orbit angle counts as facing the front of the car.
constexpr float kRearYaw = -10.f, kRearHeight = 12.f, kFrontSideLimit = 70.f;

}  // namespace

void PlateUI::Open(const std::string& identifier) {
    customsUI = VehicleCustomsUI::instance;
    target = VehicleCustomsUI::FindItem(identifier).As<CustomPlate>();
    if (!target) return;
    target->Reload();
    // Filled without notifying, so loading the stored text does not count as typing.
    inputField->SetTextWithoutNotify(target->savedPlateText());
    currentPlateText = target->savedPlateText();
    OpenNavigation();
    UpdateUI();
    customsUI->onRequestBuy.Connect(this, &PlateUI::Save);
    if (const auto orbit = CustomStoreCamera::current) {
        orbit->SetCameraSideOffset(kSideOffset);
        orbit->SetAngle(kPlateYaw);
        orbit->orbit.distance -= 1.f;
    }
    ViewPlate(true);
}

// Looks at the first front plate, or the first rear one when the front is hidden or the car has
// none. An empty list or a null first entry leaves the camera alone.
void PlateUI::ViewPlate(bool smooth) const {
    const auto rig = CustomVehicleCameraAdvanced::Instance;
    if (!rig || !target) return;
    const auto& plates =
        target->isHideFrontPlate || target->frontPlates.empty() ? target->rearPlates : target->frontPlates;
    if (!plates.empty() && plates.front()) rig->ViewTarget(plates.front()->transform(), smooth);
}

void PlateUI::Close() {
    VehicleCustomsUIPanel::Close();
    if (!customsUI) return;
    customsUI->HideBuyButton();
    customsUI->onRequestBuy.Disconnect(this);
    // Reload needs the item, so it runs before the reference is cleared.
    if (target) target->Reload();
    target = nullptr;
    if (CustomStoreCamera::current) CustomStoreCamera::current->ResetView();
    if (CustomVehicleCameraAdvanced::Instance) CustomVehicleCameraAdvanced::Instance->ResetCamera(true);
}

void PlateUI::SetPlateText(const std::string& text) {
    if (!target) return;
    target->SetPlateVisual(text);
    currentPlateText = text;
    // With the front plate hidden, a view from the front swings round to the rear: an angle of 170
    // becomes -10. The next keystroke finds 10, within the limit of 70, and leaves the camera
    // where it is.
    if (const auto orbit = CustomStoreCamera::current;
        orbit && target->isHideFrontPlate && std::abs(orbit->orbit.angle) > kFrontSideLimit) {
        orbit->orbit.angle = kRearYaw;
        orbit->orbit.height = kRearHeight;
    }
    UpdateUI();
}

void PlateUI::HideFrontPlate() {
    if (!target) return;
    target->isHideFrontPlate = !target->isHideFrontPlate;
    UpdateUI();
    // ViewPlate reads the flag, so it must follow the flip.
    ViewPlate(false);
    Save();
}

void PlateUI::UpdateUI() {
    if (!isOpen || !target || !customsUI) return;
    // The state is either Installed or Purchased, never Shopping, because a plate costs nothing.
    customsUI->UpdateBuyButton(target->savedPlateText() == target->currentPlateText ? ShopState::Installed
                                                                                    : ShopState::Purchased);
    customsUI->priceLabel->object().SetActive(false);
    frontPlateIndicator->SetActive(target->isHideFrontPlate);
}

void PlateUI::Save() {
    if (!isOpen || !target) return;
    // The item saves first, then the game; the refresh comes last so that the button compares
    // against the newly saved text.
    target->Save();
    VehicleCustomsStore::SaveGame();
    UpdateUI();
}

}  // namespace KorvelStudios::Vehicles::Customs
