#include "player_vehicles/customs/CustomMaterial.h"

#include "media_tools/files/FilePicker.h"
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

bool CustomMaterial::CanShow(std::string_view member, float number) const {
    const bool channel = member == "r" || member == "g" || member == "b" || member == "a";
    return !channel || number == Clamp01(number);
}

void CustomMaterial::ReloadSkin() {
    ++skinChanges_;
    if (!Saved_Skin_is_empty()) {
        SetMaterialTexture_byFile(GetSavedTexturePath());
    } else if (defaultTexture) {
        vehicleMaterial->SetMaterialSkin(key, defaultTexture);
    } else {
        vehicleMaterial->SetMaterialSkinNull(key);
    }
}

void CustomMaterial::SetMaterialColor(Color color) {
    if (!key.empty()) vehicleMaterial->SetMaterialColor(key, color);
}

void CustomMaterial::SetMaterialTexture_byFile(const std::string& texture_path) {
    if (texture_path.empty()) return SetSkinTexture(nullptr);
    FilePicker::GetTextureFromFile(this, texture_path, [this, request = ++skinChanges_](TexturePtr texture) {
        if (request == skinChanges_) SetSkinTexture(std::move(texture));
    });
}

void CustomMaterial::SetSkinTexture(TexturePtr texture) {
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
    paintType = GetSavedPaintType();
    SetColorsFromSave();
}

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
