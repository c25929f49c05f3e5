#pragma once

#include <vector>

#include "engine/core/Tween.h"
#include "player_vehicles/customs/CustomItem.h"

namespace Vantor {
class Wheel;
}

namespace KorvelStudios::Vehicles::Customs {

/// Ride height, camber and track of each axle. A height runs from 0, lowest, to 1; a negative one means the factory's.
class CustomSuspension : public CustomItem {
public:
    class Axle : public engine::Tracked {
    public:
        std::vector<engine::Ref<Vantor::Wheel>> wheels;
        float minOffset = 0.2f, maxOffset = -0.05f;  ///< the colliders' centre y at the heights 0 and 1

        float default_height = 0.f;  ///< the factory's centre y
        float default_height_value = 0.f, current_height_value = 0.f;
        float target_height_value = 0.f;  ///< where an easing heads for, and otherwise the current one
        bool isStockSelected = false;
        float offsetX = 0.f;      ///< metres outwards, chosen by the player
        float bodyOffsetX = 0.f;  ///< and those that a body kit asks for

        /// Takes the colliders as they are for the factory's.
        void Init();
        float Camber() const;
        void SetCamber(float degrees);
        void SetStockHeight() { SetHeightValue(default_height_value); }
        /// Eases there, unless it is a small step.
        void SetHeightValue(float height_value);
        void SetHeightRaw(float height_value);
        void RefreshWheelOffset();
        bool IsAtHeight(float height_value) const;
        void StopEasing() const { easing_.Kill(); }

    private:
        void ShowHeight(float height_value);

        engine::Tween easing_;
    };

    Axle frontWheels, rearWheels;

    engine::Json NewData() const override;
    void Reload() override;
    void Destroy() override;

    void SetFront(float value) { frontWheels.SetHeightValue(value); }
    void SetRear(float value) { rearWheels.SetHeightValue(value); }
    bool isHeightInstalled() const;
    bool FreePurchase() const { return isHeightInstalled(); }
    bool IsInstalled() const;
    void SetInstalled();

private:
    void Prepare() override;
    bool CanShow(std::string_view key, float number) const override;
};

}  // namespace KorvelStudios::Vehicles::Customs
