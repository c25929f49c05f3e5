#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "player_vehicles/customs/CustomItem.h"

namespace KorvelStudios::Vehicles {
class VehicleMaterialManager;
}

namespace KorvelStudios::Vehicles::Customs {

/// The colour of one material slot, and the player's own picture on it.
class CustomMaterial : public CustomItem {
public:
    std::string key;  ///< of the slot, such as "body"
    engine::Color defaultColor = engine::kWhite;
    bool canUseCustomTexture = false;
    engine::TexturePtr defaultTexture;
    engine::TexturePtr currentTexture;  ///< the skin last put on
    engine::Ref<VehicleMaterialManager> vehicleMaterial;

    engine::Json NewData() const override;
    void Reload() override;
    bool CanModify() const override { return !key.empty(); }

    engine::Color GetRGBA() const { return StoredColor("color"); }
    /// Stores without painting.
    void SetRGBA(engine::Color color) { Edit().Set("color", ToJson(color)); }
    /// Paints without storing.
    void SetMaterialColor(engine::Color color);

    bool Saved_Skin_is_empty() const { return GetSavedTexturePath().empty(); }
    std::string GetSavedTexturePath() const { return Stored("texture_path").AsText(); }
    void SaveTexture(const std::string& path) { Edit().Set("texture_path", path); }
    /// The skin goes on once the file is read, unless another change came first. An empty path, or a file that is
    /// missing or cannot be shown, gives the factory's look.
    void SetMaterialTexture_byFile(const std::string& texture_path);
    void SetSkinTexture(engine::TexturePtr texture);

private:
    bool CanShow(std::string_view key, float number) const override;
    void ReloadSkin();
    /// The vehicle's own livery, or plain paint.
    void ShowFactorySkin();

    int skinChanges_ = 0;
};

/// The paint of the rims: one colour, or one for each of their two parts.
class CustomMaterialWheel : public CustomMaterial {
public:
    struct Colors {
        engine::Color wheel, primary, secondary;
    };

    int paintType = 0;  ///< 0 is one colour, anything else two

    engine::Json NewData() const override;
    void Reload() override;
    bool CanModify() const override { return true; }

    int GetSavedPaintType() const { return Stored("paint_type").AsInt(); }
    Colors GetSavedWheelColors() const {
        return {StoredColor("color"), StoredColor("color_prim"), StoredColor("color_sec")};
    }
    void SetColorsFromSave() { SetWheelMaterial_Colors(GetSavedWheelColors()); }
    /// Paints without storing.
    void SetWheelMaterial_Colors(const Colors& colors);
    void SavePaintType(int type) { Edit().Set("paint_type", paintType = type); }
    /// 1 is the primary colour, 2 the secondary, anything else the single one.
    void SaveRGBA(engine::Color color, int i);
    void SaveColors(const Colors& colors);
};

}  // namespace KorvelStudios::Vehicles::Customs
