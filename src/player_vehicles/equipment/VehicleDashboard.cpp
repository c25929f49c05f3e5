/*
 * Drives the cabin's needles, speed label and warning icons from the car and fuel system found
 * among its parents. Icons are checked every frame, while needles and label each wait for their
 * own cadence.
 */
#include "player_vehicles/equipment/VehicleDashboard.h"

#include "engine/core/Log.h"
#include "engine/render/WorldText.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "vehicle/body/CarController.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kKmhPerMs = 3.6f;
constexpr float kReserve = 0.125f;  ///< share of the tank

}  // namespace

void VehicleDashboard::Pointer::ShowFraction(float fraction) const {
    if (!pointer) return;
    // Only z turns. With angles 0 to -200 and a maximum of 240, a value of 60 gives the fraction
    // 0.25 and so -50 degrees.
    const Vec3 angles = pointer->LocalEulerAngles();
    pointer->SetLocalEulerAngles({angles.x, angles.y, Lerp(minAngle, maxAngle, fraction)});
}

void VehicleDashboard::ShowIcon(const Ref<SceneObject>& icon, bool shown) {
    if (icon && icon->ActiveSelf() != shown) icon->SetActive(shown);
}

void VehicleDashboard::ResetDashboard() {
    for (const auto& icon : {icons.lowGas, icons.lowHeadlight, icons.handbrake, icons.milha, icons.onEngineActive})
        ShowIcon(icon, false);
}

void VehicleDashboard::Start() {
    car_ = object().GetInParent<Vantor::CarController>();
    fuelSystem_ = object().GetInParent<FuelSystem>();
    ResetDashboard();
    // The car is required, since Update reads it unchecked; a missing fuel system only idles the
    // gauge and its icon.
    if (!car_) {
        Log::Error("Car in parent not found");
        Destroy(object());
    }
}

void VehicleDashboard::Update() {
    const float kmh = car_->CurrentSpeed() * kKmhPerMs;
    if (needles_.Due()) {
        speed.Show(kmh);
        rpm.Show(car_->EngineRPM());
        if (fuelSystem_) gas.ShowFraction(fuelSystem_->fuelPercentage());
    }
    ShowIcon(icons.lowGas, fuelSystem_ && fuelSystem_->fuelPercentage() <= kReserve);
    ShowIcon(icons.handbrake, car_->InHandBrake());
    ShowIcon(icons.onEngineActive, car_->EngineIsOn());
    // Due comes first so that its timer advances every frame, label or not.
    if (text_.Due() && speedText) speedText->text = std::to_string(RoundToInt(kmh));
}

}  // namespace KorvelStudios
