/*
 * Paints the material slots of a car from its save and puts the player's pictures on them. Reload
 * reads the stored values and passes them to vehicleMaterial, which must be set first. A picture
 * arrives later through a callback, and skinChanges_ numbers the requests so that an outdated one
 * is dropped. CustomMaterialWheel replaces Reload and paints three fixed slots, with paintType
 * deciding their alpha.
 */
#include "player_vehicles/customs/CustomMaterial.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "media_tools/files/FilePicker.h"
#include "media_tools/files/TextureImporter.h"
#include "player_vehicles/components/VehicleMaterialManager.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

Json CustomMaterial::NewData() const {
    return Json::Object({{"color", ToJson(defaultColor)}, {"usingCustomTexture", false}, {"customTexture", ""}});
}

void CustomMaterial::Reload() {
    if (key.empty()) return;
    if (canUseCustomTexture) ReloadSkin();
    SetMaterialColor(GetRGBA());
}

// A colour channel outside 0 to 1 is refused, and so is NaN, which equals nothing. Numbers under
// other names, such as paint_type, pass.
bool CustomMaterial::CanShow(std::string_view member, float number) const {
    const bool channel = member == "r" || member == "g" || member == "b" || member == "a";
    return !channel || number == Clamp01(number);
}

void CustomMaterial::ReloadSkin() {
    if (!Saved_Skin_is_empty()) return SetMaterialTexture_byFile(GetSavedTexturePath());
    ShowFactorySkin();
}

void CustomMaterial::ShowFactorySkin() {
    ++skinChanges_;
    if (defaultTexture)
        vehicleMaterial->SetMaterialSkin(key, defaultTexture);
    else
        vehicleMaterial->SetMaterialSkinNull(key);
    // Cleared even when defaultTexture went on, so null does not tell the livery from plain paint.
    currentTexture = nullptr;
}

void CustomMaterial::SetMaterialColor(Color color) {
    if (!key.empty()) vehicleMaterial->SetMaterialColor(key, color);
}

void CustomMaterial::SetMaterialTexture_byFile(const std::string& texture_path) {
    if (texture_path.empty()) return ShowFactorySkin();
    // The stored path stays, so that the picture comes back if the file does, until the player paints anew.
    if (std::error_code error; !std::filesystem::is_regular_file(texture_path, error)) {
        Log::Warning("The skin {} is gone: the car shows its factory paint", texture_path);
        return ShowFactorySkin();
    }
    auto wear = [this, texture_path, request = ++skinChanges_](TexturePtr texture) {
        // If A is asked for as request 4 and B as 5, a late A finds 5 here and is dropped instead
        // of covering B.
        if (request != skinChanges_) return;
        if (!texture) {
            Log::Warning("The skin {} cannot be shown: the car shows its factory paint", texture_path);
            return ShowFactorySkin();
        }
        SetSkinTexture(std::move(texture));
    };
    if (TextureImporter::instance)
        TextureImporter::ImportTexture(this, texture_path, std::move(wear));
    else
        FilePicker::GetTextureFromFile(this, texture_path, std::move(wear));
}

void CustomMaterial::SetSkinTexture(TexturePtr texture) {
    // Outdates file reads still under way, which would otherwise replace this texture when they
    // end.
    ++skinChanges_;
    vehicleMaterial->SetMaterialSkin(key, texture);
    currentTexture = std::move(texture);
}

Json CustomMaterialWheel::NewData() const {
    Json data = CustomMaterial::NewData();
    for (const char* color : {"color", "color_prim", "color_sec"}) data.Set(color, ToJson(kWhite.WithAlpha(0.f)));
    data.Set("paint_type", 0);
    return data;
}

void CustomMaterialWheel::Reload() {
    // Comes first, because painting the colours reads paintType.
    paintType = GetSavedPaintType();
    SetColorsFromSave();
}

// WithAlpha takes the bool as 0 or 1. Type 1 gives the wheel alpha 0 and both parts alpha 1; type
// 0 keeps the wheel colour's own alpha and gives the parts 0.
void CustomMaterialWheel::SetWheelMaterial_Colors(const Colors& colors) {
    const bool twoTone = paintType != 0;
    vehicleMaterial->SetMaterialColor("wheel", twoTone ? colors.wheel.WithAlpha(0.f) : colors.wheel);
    vehicleMaterial->SetMaterialColor("wheel_prim", colors.primary.WithAlpha(twoTone));
    vehicleMaterial->SetMaterialColor("wheel_sec", colors.secondary.WithAlpha(twoTone));
}

void CustomMaterialWheel::SaveRGBA(Color color, int i) {
    Edit().Set(i == 2 ? "color_sec" : i == 1 ? "color_prim" : "color", ToJson(color));
}

void CustomMaterialWheel::SaveColors(const Colors& colors) {
    SaveRGBA(colors.wheel, 0);
    SaveRGBA(colors.primary, 1);
    SaveRGBA(colors.secondary, 2);
}

}  // namespace KorvelStudios::Vehicles::Customs
