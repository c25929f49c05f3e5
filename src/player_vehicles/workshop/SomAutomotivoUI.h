#pragma once

#include "player_vehicles/workshop/VehicleCustomsUI.h"

namespace KorvelStudios::Vehicles::Customs {

class CustomSomAutomotivo;

/// Browses, buys and fits the speaker boxes in the trunk, and their colour themes.
class SomAutomotivoUI : public VehicleCustomsUIPanel {
public:
    engine::Ref<CustomSomAutomotivo> target;
    engine::Ref<VehicleCustomsUI> customsUI;
    int som_selected = -1;  ///< -1 is no box
    int skin_selected = 0;
    engine::Ref<engine::ui::Text> itemName, title, count, skinCount;
    engine::Ref<engine::SceneObject> skinPanel;

    using VehicleCustomsUIPanel::Open;
    void Open(const std::string& identifier) override;
    void Close() override;
    void UpdateUI() override;
    void SetTitle(const std::string& titlelabel) override;
    void Select(int i);
    void NextSom();
    void PreviousSom();
    void NextSkin();
    void PreviousSkin();
    void RefreshCamera();
    void LookCamera();
    void Buy();
    void ConfirmBuy();

private:
    int ThemeCount() const;
};

}  // namespace KorvelStudios::Vehicles::Customs
