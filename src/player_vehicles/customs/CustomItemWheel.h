#pragma once

#include <string>

#include "player_vehicles/customs/CustomItem.h"

namespace KorvelStudios::Vehicles::Customs {

class VehicleWheelsManager;

/// The rim and its size. The operations without a number mean the rim on show.
class CustomItemWheel : public CustomItem {
public:
    struct Choice {
        int wheel;
        float size;
    };

    engine::Ref<VehicleWheelsManager> vehicleWheels;
    int currentWheel = -1;  ///< -1 is the factory rim
    float currentSize = 0.f;

    engine::Json NewData() const override;
    void Reload() override;
    bool CanModify() const override { return bool(vehicleWheels); }

    void SelectSize(float size);
    void SelectWheel(int i);
    void SetDefaultWheelSize();
    int wheelCount() const;

    bool IsPurchased() const;
    void SetPurchased();
    bool IsInstalled() const;
    void SetInstalled(int wheel_index, float size_fac);
    Choice GetInstalled() const;
    int GetWheelPrice() const;
    std::string GetWheelName() const;

private:
    void Prepare() override;
    bool CanShow(std::string_view key, float number) const override;
};

}  // namespace KorvelStudios::Vehicles::Customs
