/*
 * Paints a car's body, brake calipers, windows and rims. PaintUI::Open finds the material and
 * either handles it itself or hands it to the companion for its type or key. A colour from the
 * picker goes to the material as a preview; the buy button stores it and saves the game, and
 * PaintUI::Close reloads the material. Whether the button reads as installed comes from comparing
 * the values on show with the stored ones. The picker and the buy button are shared, so `canPaint`
 * and each companion's `isOpen` decide who reacts.
 */
#include "player_vehicles/workshop/PaintUI.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "media_tools/files/FilePicker.h"
#include "media_tools/files/TextureImporter.h"
#include "media_tools/files/TextureImporterUI.h"
#include "player_vehicles/components/VehicleWheel.h"
#include "player_vehicles/customs/CustomMaterial.h"
#include "player_vehicles/customs/VehicleCustomsStore.h"
#include "player_vehicles/workshop/CustomStoreCamera.h"
#include "player_vehicles/workshop/CustomVehicleCameraAdvanced.h"
#include "shell/ui/ColorPicker.h"
#include "vehicle/body/VehicleController.h"
#include "vehicle/body/Wheel.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

constexpr float kBodySideOffset = 18.f, kBodyYaw = 142.f;

bool Same(Color a, Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    // Tolerates rounding but not a visible step: one channel off by 1/255 gives about 0.000015,
    // far above the limit.
    return r * r + g * g + bl * bl + al * al < 1e-10f;
}

CustomStoreCamera* Orbit() {
    return CustomStoreCamera::current.Get();
}

CustomVehicleCameraAdvanced* Rig() {
    return CustomVehicleCameraAdvanced::Instance.Get();
}

// Paint has no price on these screens, so the button knows two states and the price label is
// hidden.
void ShowInstallOnly(VehicleCustomsUI& bar, bool installed) {
    bar.UpdateBuyButton(installed ? ShopState::Installed : ShopState::Purchased);
    bar.priceLabel->object().SetActive(false);
}

}  // namespace

// Body

void PaintUI::OnPanelCreate() {
    // Connected once and never dropped here, so SelectColor has to check for itself whether the
    // body is being painted.
    colorPicker->OnColorChange.Connect(this, &PaintUI::SelectColor);
}

void PaintUI::SetTitle(const std::string& titlelabel) {
    if (title) title->SetText(titlelabel);
}

void PaintUI::Open(const std::string& identifier) {
    customsUI = VehicleCustomsUI::instance;
    OpenNavigation();
    target = VehicleCustomsUI::FindItem(identifier).As<CustomMaterial>();
    if (Rig()) {
        Rig()->ResetCamera(true);
        // Must follow ResetCamera, which clears this flag.
        Rig()->sideScreenOffset = true;
    }
    if (Orbit()) {
        Orbit()->SetCameraSideOffset(kBodySideOffset);
        Orbit()->SetAngle(kBodyYaw);
    }
    colorPicker->saturationAlwaysOn = false;
    skinPanel->SetActive(false);
    skinTemplatePanel->SetActive(false);
    // Stays false on the companions' paths below, so the body's own handler ignores the picker
    // while a companion uses it.
    canPaint = false;
    if (!target) return;
    // Each companion connects its own buy handler, so these paths leave before the body's handler
    // is connected.
    if (const auto wheels = target.As<CustomMaterialWheel>()) return object().Get<PaintWheelUI>()->Open();
    if (target->key.find("brake") != std::string::npos) {
        object().Get<PaintBrakeUI>()->Open();
        if (target->cameraPreset && Orbit()) {
            Orbit()->SetPreset(*target->cameraPreset);
            Orbit()->lookView->SetPosition(target->cameraPreset->transform().Position());
        }
        return;
    }
    if (target->key.find("glass") != std::string::npos) return object().Get<PaintGlassUI>()->Open();

    currentColor = target->GetRGBA();
    currentTexturePath = target->GetSavedTexturePath();
    skinPanel->SetActive(target->canUseCustomTexture);
    skinTemplatePanel->SetActive(skinPanel->ActiveSelf());
    UpdateSkinPreview();
    UpdateUI();
    customsUI->onRequestBuy.Connect(this, &PaintUI::Buy);
    // Raised only once colour, texture and buy handler are in place.
    canPaint = true;
    colorPicker->SetColor(currentColor);
}

bool PaintUI::isInstalled() const {
    // Both colour and texture path must match, so a skin change alone is enough to offer the
    // install again.
    return target && Same(target->GetRGBA(), currentColor) && target->GetSavedTexturePath() == currentTexturePath;
}

void PaintUI::UpdateUI() {
    if (!customsUI || !target) return;
    ShowInstallOnly(*customsUI, isInstalled());
    // Shows the file's name without folder or extension: "skins/azul.png" reads "azul".
    if (skinLabel)
        skinLabel->SetText(currentTexturePath.empty() ? "Nenhuma skin aplicada"
                                                      : std::filesystem::path(currentTexturePath).stem().string());
}

void PaintUI::SelectColor(Color color) {
    if (!canPaint || !object().ActiveInHierarchy() || !target) return;
    currentColor = color;
    // Changes what is seen and not what is stored; Buy does that through SetRGBA.
    target->SetMaterialColor(color);
    UpdateUI();
}

void PaintUI::SetDefaultColor() {
    if (!target) return;
    colorPicker->SetColor(target->defaultColor);
    SelectColor(target->defaultColor);
}

void PaintUI::ImportSkin() {
    if (!isOpen || !canPaint || !target || !target->canUseCustomTexture || !TextureImporterUI::instance) return;
    TextureImporterUI& list = *TextureImporterUI::instance;
    // The list can outlive this screen's opening: what it hands back after a close is dropped.
    const auto wear = [self = Ref<PaintUI>(this)](std::string path) {
        if (self && self->isOpen && self->canPaint) self->ImportSkin(path);
    };
    list.OnSelectTexture = wear;
    // A picture just added goes on at once.
    list.OnImportTexture = [wear, list = Ref<TextureImporterUI>(list)](std::string path) {
        const auto keep = wear;  // closing the list drops this callback
        if (list) list->Close();
        keep(std::move(path));
    };
    list.Open();
}

void PaintUI::ImportSkin(const std::string& path) {
    if (path.empty() || !target) return;
    std::error_code error;
    // The overload with an error code does not throw. If the size cannot be read, the limit is
    // skipped and the path goes on to the loader.
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (!error && float(bytes) >= kLargestSkinFile) return Log::Error("File is big");
    currentTexturePath = path;
    target->SetMaterialTexture_byFile(path);
    UpdateSkinPreview();
    // The path is handed over for saving at once, without waiting for Buy, and before UpdateUI
    // compares it with the saved one.
    target->SaveTexture(path);
    UpdateUI();
}

void PaintUI::RemoveSkin() {
    if (!target) return;
    // Only the path on show is cleared. The saved one stays until Buy stores the empty path, so
    // the button offers the change and closing without buying reloads the old state.
    currentTexturePath.clear();
    target->SetMaterialTexture_byFile("");
    UpdateUI();
    UpdateSkinPreview();
}

void PaintUI::Buy() {
    if (!target || !canPaint) return;
    if (!isInstalled()) {
        target->SetRGBA(currentColor);
        target->SaveTexture(currentTexturePath);
        VehicleCustomsStore::SaveGame();
    }
    UpdateUI();
}

void PaintUI::UpdateSkinPreview() {
    if (!skinPreview) return;
    skinPreview->object().SetActive(!currentTexturePath.empty());
    if (currentTexturePath.empty()) return;
    // A picture that arrives after the screen closed, or for a path no longer on show, is dropped.
    auto show = [this, path = currentTexturePath](TexturePtr texture) {
        if (!isOpen || path != currentTexturePath) return;
        skinPreview->SetTexture(texture);
        // A null texture means there is nothing to show, so the preview is hidden again.
        if (!texture) skinPreview->object().SetActive(false);
    };
    if (TextureImporter::instance)
        TextureImporter::ImportTexture(this, currentTexturePath, std::move(show));
    else
        FilePicker::GetTextureFromFile(this, currentTexturePath, std::move(show));
}

void PaintUI::Close() {
    // Closed first, so the picture list does not stay open over a screen that is gone.
    if (TextureImporterUI::instance && TextureImporterUI::instance->isOpen) TextureImporterUI::instance->Close();
    VehicleCustomsUIPanel::Close();
    if (!customsUI) return;
    customsUI->HideBuyButton();
    customsUI->onRequestBuy.Disconnect(this);
    // Discards a preview that was not stored; this needs the target, so it comes before the
    // pointer is cleared.
    if (target) target->Reload();
    target = nullptr;
    if (Orbit()) Orbit()->ResetView();
    if (Rig()) Rig()->ResetCamera(true);
}

void PaintUI::OnDisable() {
    canPaint = false;
}

// Companions

void PaintCompanion::OnCreate() {
    if (!paintUI) paintUI = object().Get<PaintUI>();
}

void PaintCompanion::OnDisable() {
    // A companion that is disabled while open lets go of the shared picker and button here.
    if (isOpen) Stop();
}

void PaintCompanion::Stop() {
    isOpen = false;
    Picker().OnColorChange.Disconnect(this);
    // The bar is known only after PaintUI::Open has run, hence the test.
    if (paintUI->customsUI) Bar().onRequestBuy.Disconnect(this);
}

void PaintCompanion::Listen(std::function<void(Color)> onColor, std::function<void()> onBuy) {
    // Both connections are keyed by `this`, which is how Stop finds them again. PaintUI::Open must
    // have set the bar before.
    Picker().OnColorChange.Connect(this, std::move(onColor));
    Bar().onRequestBuy.Connect(this, std::move(onBuy));
}

void PaintCompanion::FrameWheels() const {
    if (!Rig() || !VehicleCustomsStore::current || !VehicleCustomsStore::current->target) return;
    const SceneObject& car = VehicleCustomsStore::current->target->object();
    const auto body = car.Get<Vantor::VehicleController>();
    const auto wheel = car.GetInChildren<Vantor::Wheel>();
    // Goes first because it resets the focus, the distance and the side offset, all of which are
    // set anew below.
    Rig()->ResetCamera(true);
    Rig()->ViewPoint({-1.f, wheel ? wheel->transform().Position().y : 0.3f, 1.f}, true);
    // Written after ViewPoint has started its ease, which reads this on every step. A body of size
    // 5 gives 2.5.
    Rig()->targetDistance = (body ? body->Size() : 5.f) * 0.5f;
    Rig()->sideScreenOffset = true;
}

// Brake calipers

void PaintBrakeUI::Open() {
    // SetColor ignores colours until this is set. The target comes from PaintUI, which has to find
    // it before calling Open.
    isOpen = true;
    target = paintUI->target;
    Listen([this](Color color) { SetColor(color); }, [this] { SaveColor(); });
    current_brake_color = target->GetRGBA();
    Picker().SetColor(current_brake_color);
    FrameWheels();
    UpdateUI();
}

void PaintBrakeUI::SetColor(Color value) {
    if (!isOpen || !target) return;
    current_brake_color = value;
    // Preview only; SaveColor stores the colour.
    target->SetMaterialColor(value);
    UpdateUI();
}

void PaintBrakeUI::SetDefaultBrakeColor() {
    if (!isOpen || !target) return;
    current_brake_color = target->defaultColor;
    target->SetMaterialColor(current_brake_color);
    UpdateUI();
}

void PaintBrakeUI::SaveColor() {
    if (!isOpen || !target) return;
    target->SetRGBA(current_brake_color);
    VehicleCustomsStore::SaveGame();
    UpdateUI();
}

void PaintBrakeUI::UpdateUI() {
    // Installed means that the stored colour equals the one on show, so choosing the old colour
    // again also reads as installed.
    if (isOpen && target) ShowInstallOnly(Bar(), Same(target->GetRGBA(), current_brake_color));
}

// Windows

void PaintGlassUI::Open() {
    isOpen = true;
    target = paintUI->target;
    Listen([this](Color color) { SetColor(color); }, [this] { SaveColor(); });
    Picker().saturationAlwaysOn = true;
    current_glass_color = target->GetRGBA();
    SetColorPickerColor();
    UpdateUI();
}

void PaintGlassUI::Stop() {
    PaintCompanion::Stop();
    // The picker is shared with the other paint screens, so the setting made in Open is undone
    // here.
    Picker().saturationAlwaysOn = false;
}

void PaintGlassUI::SetColor(Color value) {
    if (!isOpen || !target) return;
    // The lower half of the slider covers the whole range: 0.25 gives 0.5, and everything from 0.5
    // up gives 1.
    const float t = Clamp(2.f * Picker().ValueSlider->Value(), 0.f, 1.f);
    const bool grey = Picker().zeroSaturationIndication && Picker().zeroSaturationIndication->ActiveSelf();
    // The slider sets how clear the glass is. Grey glass is black with an opacity from 0.95 down
    // to 0.1, so t 0.5 gives 0.525. Coloured glass keeps its colour and goes down to 0.05 along
    // the curve.
    current_glass_color =
        grey ? kBlack.WithAlpha(0.95f - 0.85f * t) : value.WithAlpha(0.95f - 0.9f * Clamp01(alphaCurve.Evaluate(t)));
    target->SetMaterialColor(current_glass_color);
    UpdateUI();
}

void PaintGlassUI::SetColorPickerColor() {
    const Color tint = current_glass_color;
    // Black counts as grey whatever its saturation reads.
    const bool grey = tint.ToHsv().y == 0.f || (tint.r == 0.f && tint.g == 0.f && tint.b == 0.f);
    // Goes back from opacity to slider position: for grey glass 0.525 gives 0.5, halved to 0.25
    // because only the lower half of the slider is in use.
    const float position = 0.5f * Clamp01((tint.a - 0.95f) / (grey ? -0.85f : -0.9f));
    Log::Info("{} {}", position, tint.a);
    Picker().SetSliders_Color(tint, grey, position);
}

void PaintGlassUI::SetDefaultGlassColor() {
    if (!isOpen || !target) return;
    current_glass_color = target->defaultColor;
    target->SetMaterialColor(current_glass_color);
    UpdateUI();
    // The default did not come from the picker, so its sliders are moved to match.
    SetColorPickerColor();
}

void PaintGlassUI::SaveColor() {
    if (!isOpen || !target) return;
    target->SetRGBA(current_glass_color);
    VehicleCustomsStore::SaveGame();
    UpdateUI();
}

void PaintGlassUI::UpdateUI() {
    if (isOpen && target) ShowInstallOnly(Bar(), Same(target->GetRGBA(), current_glass_color));
}

// Rims

void PaintWheelUI::Open() {
    isOpen = true;
    defaultWheelColorPanel->SetActive(true);
    PaintTypePanel->SetActive(true);
    target = paintUI->target.As<CustomMaterialWheel>();
    // Reloading first means that the paint type read next is not one left over from an earlier
    // preview.
    target->Reload();
    paintType = target->paintType;
    const CustomMaterialWheel::Colors saved = target->GetSavedWheelColors();
    wheelColor = saved.wheel, wheelPrimColor = saved.primary, wheelSecColor = saved.secondary;
    SimplePaintIndic->SetActive(paintType == 0);
    AdvancedPaintIndic->SetActive(paintType == 1);
    wheelsPartPanel->SetActive(paintType == 1);
    Listen([this](Color color) { SetColor(color); }, [this] { RequestSaveColors(); });
    // 0 stands for the whole rim; 1 and 2 are the parts of a two-part paint.
    selected_wheelpart = paintType == 1 ? 1 : 0;
    Picker().SetColor(paintType == 1 ? wheelPrimColor : wheelColor);
    UpdateUI();
    FrameWheels();
}

void PaintWheelUI::Stop() {
    PaintTypePanel->SetActive(false);
    defaultWheelColorPanel->SetActive(false);
    wheelsPartPanel->SetActive(false);
    PaintCompanion::Stop();
}

void PaintWheelUI::Preview() {
    // All three colours go along each time, whichever one was changed.
    target->SetWheelMaterial_Colors({wheelColor, wheelPrimColor, wheelSecColor});
}

void PaintWheelUI::SetColor(Color color) {
    if (!isOpen || !target) return;
    // The picker's colour goes to the whole rim in type 0, otherwise to the selected part.
    if (paintType == 0)
        wheelColor = color;
    else if (selected_wheelpart == 1)
        wheelPrimColor = color;
    else if (selected_wheelpart == 2)
        wheelSecColor = color;
    Preview();
    UpdateUI();
}

void PaintWheelUI::SelectPaintType(int targetPaintType) {
    if (!isOpen || !target) return;
    // The target learns the type before Preview hands it the colours.
    paintType = target->paintType = targetPaintType;
    if (targetPaintType == 1) {
        // An alpha of 0 marks a colour as unset. A part without a colour starts from the rim's
        // single one, while a part that already has one keeps it.
        if (wheelPrimColor.a == 0.f) wheelPrimColor = wheelColor;
        if (wheelSecColor.a == 0.f) wheelSecColor = wheelColor;
        selected_wheelpart = 1;
    } else {
        // Marks both parts as unset, so the next switch to two parts fills them from the single
        // colour again.
        wheelPrimColor.a = wheelSecColor.a = 0.f;
    }
    wheelsPartPanel->SetActive(targetPaintType == 1);
    Preview();
    UpdateUI();
}

void PaintWheelUI::SelectWheelPart(int wheelPart) {
    if (!isOpen) return;
    // Brings any number into range: 0 and below select part 1, 3 and above part 2.
    selected_wheelpart = wheelPart > 1 ? 2 : 1;
    Picker().SetColor(selected_wheelpart == 2 ? wheelSecColor : wheelPrimColor);
    UpdateUI();
}

void PaintWheelUI::SetDefaultWheelColor() {
    if (!isOpen || !target) return;
    // Switches between factory finish and paint through alpha alone, so red, green and blue
    // survive and the same colour returns. Any alpha other than 1 becomes 1.
    if (paintType == 0) wheelColor.a = wheelColor.a == 1.f ? 0.f : 1.f;
    Preview();
    UpdateUI();
}

void PaintWheelUI::UpdateDefaultWheelColorIndic() {
    defaultWheelColorIndic->SetActive(wheelColor.a == 0.f);
}

void PaintWheelUI::RequestSaveColors() {
    if (!isOpen || !target) return;
    // Type and colours are stored together, since UpdateUI compares both before it calls the rims
    // installed.
    target->SavePaintType(paintType);
    target->SaveColors({wheelColor, wheelPrimColor, wheelSecColor});
    VehicleCustomsStore::SaveGame();
    UpdateUI();
}

void PaintWheelUI::UpdateUI() {
    if (!isOpen || !target) return;
    const CustomMaterialWheel::Colors saved = target->GetSavedWheelColors();
    // Two parts painted on factory rims differ from one colour only in the paint type.
    const bool installed = Same(saved.wheel, wheelColor) && Same(saved.primary, wheelPrimColor) &&
                           Same(saved.secondary, wheelSecColor) && target->GetSavedPaintType() == paintType;
    ShowInstallOnly(Bar(), installed);
    UpdateDefaultWheelColorIndic();
    SimplePaintIndic->SetActive(paintType == 0);
    AdvancedPaintIndic->SetActive(paintType == 1);
    partOneIndic->SetActive(selected_wheelpart == 1);
    partTwoIndic->SetActive(selected_wheelpart == 2);
}

}  // namespace KorvelStudios::Vehicles::Customs
