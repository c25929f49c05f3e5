#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "player_vehicles/workshop/VehicleCustomsUI.h"

namespace KorvelStudios {
class ColorPicker;
}

namespace KorvelStudios::Vehicles::Customs {

class CustomMaterial;
class CustomMaterialWheel;

/// Paints the body, and opens the screen's other modes for the rims, the brake calipers and the windows. Paint is
/// free: the bar only ever installs.
class PaintUI : public VehicleCustomsUIPanel {
public:
    static constexpr float kLargestSkinFile = 4'096'000'000.f;  ///< bytes

    engine::Ref<CustomMaterial> target;
    engine::Color currentColor;
    std::string currentTexturePath;  ///< of the skin on show, empty for none
    engine::Ref<VehicleCustomsUI> customsUI;
    engine::Ref<ColorPicker> colorPicker;
    engine::Ref<engine::SceneObject> skinPanel, skinTemplatePanel;
    engine::Ref<engine::ui::Text> skinLabel, title;
    engine::Ref<engine::ui::RawImage> skinPreview;
    bool canPaint = false;

    bool isInstalled() const;

    using VehicleCustomsUIPanel::Open;
    void Open(const std::string& identifier) override;
    void Close() override;
    void UpdateUI() override;
    void SetTitle(const std::string& titlelabel) override;
    void SelectColor(engine::Color color);
    void SetDefaultColor();
    /// Opens the player's stored skins; the one chosen, or added, goes on the car.
    void ImportSkin();
    /// Puts the picture at `path` on the car and stores it at once. A file of kLargestSkinFile bytes or more is
    /// refused; an empty path changes nothing.
    void ImportSkin(const std::string& path);
    void RemoveSkin();
    void Buy();
    void UpdateSkinPreview();

    void OnPanelCreate() override;

private:
    void OnDisable() override;
};

/// A mode of the paint screen; it stops when the screen's object goes off.
class PaintCompanion : public engine::Component {
public:
    engine::Ref<PaintUI> paintUI;  ///< the one on this object when unset
    bool isOpen = false;

protected:
    VehicleCustomsUI& Bar() const { return *paintUI->customsUI; }
    ColorPicker& Picker() const { return *paintUI->colorPicker; }
    /// Listens to the picker and the bar while open.
    void Listen(std::function<void(engine::Color)> onColor, std::function<void()> onBuy);
    void FrameWheels() const;
    virtual void Stop();

private:
    void OnCreate() override;
    void OnDisable() override;
};

class PaintBrakeUI : public PaintCompanion {
public:
    engine::Ref<CustomMaterial> target;
    engine::Color current_brake_color;

    void Open();
    void UpdateUI();
    void SetColor(engine::Color value);
    void SetDefaultBrakeColor();
    void SaveColor();
};

/// The windows' tint: its alpha is how dark they are.
class PaintGlassUI : public PaintCompanion {
public:
    engine::Ref<CustomMaterial> target;
    engine::Curve alphaCurve;  ///< 0..1 along the slider's dark half to how far the tint is lightened
    engine::Color current_glass_color;

    void Open();
    void UpdateUI();
    void SetColor(engine::Color value);
    void SetColorPickerColor();
    void SetDefaultGlassColor();
    void SaveColor();

protected:
    void Stop() override;
};

/// The rims: one colour, or one for each of their two parts. A colour with alpha 0 leaves the rim's own.
class PaintWheelUI : public PaintCompanion {
public:
    engine::Ref<engine::SceneObject> PaintTypePanel, SimplePaintIndic, AdvancedPaintIndic, defaultWheelColorPanel,
        defaultWheelColorIndic, wheelsPartPanel, partOneIndic, partTwoIndic;
    int selected_wheelpart = 0;  ///< 0 none, 1 the primary part, 2 the secondary
    int paintType = 0;           ///< 0 one colour, 1 two parts
    engine::Ref<CustomMaterialWheel> target;
    engine::Color wheelColor, wheelPrimColor, wheelSecColor;

    void Open();
    void UpdateUI();
    void SetColor(engine::Color color);
    void SelectPaintType(int targetPaintType);
    void SelectWheelPart(int wheelPart);
    void SetDefaultWheelColor();
    void UpdateDefaultWheelColorIndic();
    void RequestSaveColors();

protected:
    void Stop() override;

private:
    void Preview();
};

}  // namespace KorvelStudios::Vehicles::Customs
