/*
 * Shows the driven car's readings, taking the car from the InitializePlayer base and its fuel
 * system once on entry. Without a car the instruments keep their last values.
 */
#include "player_vehicles/player_car/VehicleDashboardUI.h"

#include <fmt/core.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "vehicle/hud/GearLetter.h"

namespace KorvelStudios {

using namespace engine;

bool VehicleDashboardUI::Initialize(Ref<Vantor::VehicleController> vehicle) {
    fuel_ = vehicle ? vehicle->object().Get<FuelSystem>() : nullptr;
    return InitializePlayer::Initialize(vehicle);
}

void VehicleDashboardUI::Update() {
    if (!Car()) return;
    UpdateSpeed();
    UpdateGear();
    // Closes part of the gap in a frame: at 60 frames a second and a speed of 15, a quarter of it.
    rpmPercent_ = Lerp(rpmPercent_, Car()->EngineRPM() / Car()->MaxRPM(), Time::Delta() * UpdateRpmSpeed);
    sliderRPM->SetValue(rpmPercent_);
    if (fuel_) sliderGas->SetValue(fuel_->fuelPercentage());
}

void VehicleDashboardUI::UpdateSpeed() {
    // With UpdateSpeedTime at 0 the timer never holds a reading back.
    if (updateSpeedTimer_ > 0.f) {
        updateSpeedTimer_ -= Time::Delta();
        return;
    }
    textSpeed->SetText(fmt::format("{:03}", RoundToInt(Car()->SpeedInHour())));
    updateSpeedTimer_ = UpdateSpeedTime;
}

void VehicleDashboardUI::UpdateGear() {
    const int gear = Vantor::ShownGear(*Car());
    // The texts are written when the gear changes, not in each frame.
    if (std::exchange(currentGear_, gear) == gear) return;
    textGear->SetText(Vantor::GearLetter(gear));
    if (textGearManualBox) textGearManualBox->SetText(Vantor::GearLetter(gear));
}

}  // namespace KorvelStudios
