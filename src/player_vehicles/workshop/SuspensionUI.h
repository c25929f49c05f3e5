#pragma once

#include "player_vehicles/workshop/VehicleCustomsUI.h"

namespace KorvelStudios {
class UISlider;
}

namespace KorvelStudios::Vehicles::Customs {

class CustomSuspension;

/// Ride height, camber and track of each axle. A change of height costs kHeightPrice, once for each opening of the
/// screen; camber and track are free.
class SuspensionUI : public VehicleCustomsUIPanel {
public:
    static constexpr int kHeightPrice = 300;

    engine::Ref<CustomSuspension> target;
    engine::Ref<VehicleCustomsUI> customsUI;
    int front_or_rear = 0;  ///< 0 the front axle, 1 the rear
    engine::Ref<UISlider> susp_height, camber, offset;
    engine::Ref<engine::SceneObject> frontButton, rearButton;  ///< each with a child "on"
    int price = kHeightPrice;
    bool free_purchase = false;

    using VehicleCustomsUIPanel::Open;
    void Open(const std::string& identifier) override;
    void Close() override;
    void UpdateUI() override;
    void SetFront();
    void SetRear();
    void SetValue();
    void UpValue();
    void DownValue();
    void ResetValue();
    void Buy();
    void SetInstalled();

private:
    void ShowAxle(int axle);
};

}  // namespace KorvelStudios::Vehicles::Customs
