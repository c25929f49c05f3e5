/*
 * Keeps one car's dust level between 0 and 1, raises it on desert ground and passes it to the
 * materials and the garage entry. Start gathers the car's components and delays the load, and
 * Update checks nothing until LoadData has run. From then on a moving car writes its level to the
 * entry at each check, but only CleanNow also calls GameMain::Save.
 */
#include "player_vehicles/wash/VehicleDirtSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "player_vehicles/components/VehicleMaterialManager.h"
#include "player_vehicles/garage/VehicleData.h"
#include "shell/profile/GameMain.h"
#include "vehicle/body/VehicleController.h"
#include "vehicle/body/Wheel.h"

namespace KorvelStudios {

using namespace engine;

void VehicleDirtSystem::Start() {
    vehicle = object().Get<Vantor::VehicleController>();
    vehicleData = object().Get<VehicleData>();
    wheels_ = object().GetAllInChildren<Vantor::Wheel>(Inactive::Include);
    // On this component's clock: a car that goes within the delay takes the call with it.
    CallAfter(kLoadDelay, [this] { LoadData(); });
}

void VehicleDirtSystem::Update() {
    // Until the stored dust is read, a check would write over it.
    if (!canDirt || !loaded_) return;
    frame_time += Time::Delta();
    if (frame_time < kCheckSeconds) return;
    // Reset to zero, not reduced by the interval, so one long frame of 0.5 s still gives a single
    // check.
    frame_time = 0.f;
    CheckDust();
}

// One wheel on desert is enough; empty references are skipped, and a car without wheels gives
// false.
bool VehicleDirtSystem::OnDesert() const {
    return std::ranges::any_of(wheels_, [](const Ref<Vantor::Wheel>& wheel) {
        return wheel && wheel->CurrentGroundConfig().GroundType == Vantor::GroundType::Desert;
    });
}

// At 2.5 m/s and a 0.02 s frame, a check on desert adds 0.5 * 0.1 * (0.02 / 0.2) = 0.005. Off the
// desert a moving car keeps its level, which is still shown and stored.
void VehicleDirtSystem::CheckDust() {
    const float speed = vehicle ? vehicle->CurrentSpeed() : 0.f;
    if (speed < kStillSpeed) return;
    // As it was tuned: the growth follows the length of this one frame.
    if (OnDesert())
        dustLevel = Clamp01(dustLevel + Clamp01(speed / kFullSpeed) * 0.1f * (Time::Delta() / kCheckSeconds));
    ApplyToMaterial();
    SaveData();
}

void VehicleDirtSystem::CleanNow() {
    dustLevel = 0.f;
    ApplyToMaterial();
    SaveData();
    GameMain::Save();
}

void VehicleDirtSystem::SetDirtLevel(float value) {
    dustLevel = Clamp01(value);
    ApplyToMaterial();
}

void VehicleDirtSystem::SaveData() {
    if (vehicleData && vehicleData->data.IsObject()) vehicleData->data.Set(dirt_level_key, dustLevel);
}

void VehicleDirtSystem::LoadData() {
    // Set before the early return, so a car without a garage entry can gather dust too.
    loaded_ = true;
    if (!vehicleData || !vehicleData->data.IsObject()) return ApplyToMaterial();
    const Json stored = vehicleData->data[dirt_level_key];
    const float level = stored.IsNumber() ? stored.AsFloat() : 0.f;
    dustLevel = Clamp01(level);
    // A missing key means 0 without a warning; a stored 1.4 is read as 1 and logged.
    if (stored.Exists() && (!stored.IsNumber() || level != dustLevel))
        Log::Warning("Stored \"{}\" {} is not a level from 0 to 1: reading {}", dirt_level_key, stored.ToText(),
                     dustLevel);
    ApplyToMaterial();
}

void VehicleDirtSystem::ApplyToMaterial() {
    if (vehicleMaterialManager) vehicleMaterialManager->SetDustLevel(dustLevel);
}

}  // namespace KorvelStudios
