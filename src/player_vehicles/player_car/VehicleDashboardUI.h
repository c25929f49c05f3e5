#pragma once

#include "engine/ui/Forward.h"
#include "vehicle/player/InitializePlayer.h"

namespace KorvelStudios {

class FuelSystem;

/// The player's instruments on the screen: speed, gear, revs and fuel.
class VehicleDashboardUI final : public Vantor::InitializePlayer {
public:
    engine::Ref<engine::ui::Slider> sliderRPM, sliderGas;  ///< 0..1
    engine::Ref<engine::ui::Text> textSpeed, textGear;
    engine::Ref<engine::ui::Text> textGearManualBox;  ///< optional: between the gear buttons
    float UpdateSpeedTime = 0.f;                      ///< seconds between two readings
    float UpdateRpmSpeed = 15.f;                      ///< per second

    bool Initialize(engine::Ref<Vantor::VehicleController> vehicle) override;

private:
    void Update() override;
    void UpdateSpeed();
    void UpdateGear();

    engine::Ref<FuelSystem> fuel_;
    int currentGear_ = 0;
    float updateSpeedTimer_ = 0.f;
    float rpmPercent_ = 0.f;
};

}  // namespace KorvelStudios
