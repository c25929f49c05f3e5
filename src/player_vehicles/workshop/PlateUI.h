#pragma once

#include "player_vehicles/workshop/VehicleCustomsUI.h"

namespace KorvelStudios::Vehicles::Customs {

class CustomPlate;

/// The plate's text, and whether the front plate is fitted. Free.
class PlateUI : public VehicleCustomsUIPanel {
public:
    static constexpr int kMaxCharacters = 7;

    std::string currentPlateText;
    engine::Ref<engine::ui::InputField> inputField;
    engine::Ref<engine::SceneObject> frontPlateIndicator;  ///< shown while the front plate is hidden
    engine::Ref<CustomPlate> target;
    engine::Ref<VehicleCustomsUI> customsUI;

    using VehicleCustomsUIPanel::Open;
    void Open(const std::string& identifier) override;
    void Close() override;
    void UpdateUI() override;
    void SetPlateText(const std::string& text);
    void HideFrontPlate();
    void Save();

private:
    void ViewPlate(bool smooth) const;
};

}  // namespace KorvelStudios::Vehicles::Customs
