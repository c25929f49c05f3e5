#pragma once

#include "player_vehicles/workshop/VehicleCustomsUI.h"

namespace KorvelStudios::Vehicles::Customs {

class EnablePart;

/// Browses, buys and fits the alternatives of one set of body parts.
class EnablePartsUI : public VehicleCustomsUIPanel {
public:
    engine::Ref<EnablePart> target;
    engine::Ref<VehicleCustomsUI> customsUI;
    int selected = -1;  ///< -1 is the factory state
    engine::Ref<engine::ui::Text> itemName, title, count;

    int installedIndex() const;
    bool isPurchased() const;
    bool isInstalled() const;
    int price() const;

    using VehicleCustomsUIPanel::Open;
    void Open(const std::string& identifier) override;
    void Close() override;
    void UpdateUI() override;
    void SetTitle(const std::string& titlelabel) override;
    void Select(int i);
    void NextItem();
    void PreviousItem();
    void RefreshCamera();
    void LookCamera();
    void Buy();
    void ConfirmBuy();

private:
    bool IsFree() const;
    /// The alternative that the camera frames: the selected one, or for the factory state the last that has objects.
    int Framed() const;
};

}  // namespace KorvelStudios::Vehicles::Customs
