/*
 * Turns lamp requests into 0 or 1 floats written to the body material through AutoColorTrafficCar.
 * Brake, main and reverse lamps change at once, while a blinker request is only noted and carried
 * out later by UpdateLights. Initialize has to run first: until it finds the colour component,
 * each lamp write is skipped.
 */
#include "jobs_world/traffic/VehicleTrafficLightsController.h"

namespace KorvelStudios {

using kits::BlinkType;

namespace {

constexpr const char *kBrake = "_BrakeLights", *kFront = "_FrontLights", *kRear = "_RearLights",
                     *kReverse = "_ReverseLights", *kLeftBlinker = "_BlinkLeft", *kRightBlinker = "_BlinkRight";

}  // namespace

void VehicleTrafficLightsController::Initialize() {
    colorTraffic_ = object().Get<AutoColorTrafficCar>();
    currentTime_ = 0.f;
    DarkenAll();
}

void VehicleTrafficLightsController::DeactivateLights() {
    DarkenAll();
    SetBlinker(BlinkType::Stop);
}

// Stop only withdraws the requests. updateLights_ stays true, so that a later UpdateLights can
// still put out a lamp caught in its lit half.
void VehicleTrafficLightsController::SetBlinker(BlinkType type) {
    left_.requested = type == BlinkType::Left || type == BlinkType::Hazard;
    right_.requested = type == BlinkType::Right || type == BlinkType::Hazard;
    if (type != BlinkType::Stop) updateLights_ = true;
}

void VehicleTrafficLightsController::SetBrakeLights(bool active) {
    SetLamp(kBrake, active);
}

void VehicleTrafficLightsController::SetMainLights(bool active) {
    SetLamp(kFront, active);
    SetLamp(kRear, active);
    for (const auto& light : lightObjs) light->SetActive(active);
}

void VehicleTrafficLightsController::SetReverseLights(bool active) {
    SetLamp(kReverse, active);
}

void VehicleTrafficLightsController::UpdateLights(float realtimeSinceStartup) {
    if (!updateLights_ || realtimeSinceStartup - currentTime_ <= blinkTime) return;
    currentTime_ = realtimeSinceStartup;
    Blink(left_, kLeftBlinker);
    Blink(right_, kRightBlinker);
}

// A lamp that is lit but no longer requested gets one last toggle, which darkens it; from then on
// the first test leaves it alone.
void VehicleTrafficLightsController::Blink(Blinker& blinker, const char* lamp) {
    if (!blinker.requested && !blinker.lit) return;
    blinker.lit = !blinker.lit;
    SetLamp(lamp, blinker.lit);
}

void VehicleTrafficLightsController::SetLamp(const char* name, bool on) {
    if (colorTraffic_) colorTraffic_->SetMaterialFloat(name, on ? 1.f : 0.f);
}

void VehicleTrafficLightsController::DarkenAll() {
    for (const char* lamp : {kBrake, kFront, kRear, kReverse, kLeftBlinker, kRightBlinker}) SetLamp(lamp, false);
}

}  // namespace KorvelStudios
