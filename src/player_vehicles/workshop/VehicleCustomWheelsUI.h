#pragma once

#include "player_vehicles/workshop/VehicleCustomsUI.h"

namespace KorvelStudios::Vehicles::Customs {

class CustomItemWheel;

/// Picks a rim of the catalogue and its size. A rim is paid once, and then every size of it is free.
class VehicleCustomWheelsUI : public VehicleCustomsUIPanel {
public:
    engine::Ref<VehicleCustomsUI> customsUI;
    engine::Ref<CustomItemWheel> target;
    int selected_wheel = -1;  ///< -1 is the factory rim
    float selected_size = 0.f;
    engine::Ref<engine::ui::Text> itemName, title, count, wheelSize;

    using VehicleCustomsUIPanel::Open;
    void Open(const std::string& identifier) override;
    void Close() override;
    void UpdateUI() override;
    void NextWheel();
    void PrevWheel();
    void IncraseWheelSize();
    void DecraseWheelSize();
    void Buy();
    void ConfirmBuy();

private:
    bool IsFactoryRim(int index) const;
};

}  // namespace KorvelStudios::Vehicles::Customs
