/*
 * Translates the car's state into the inputs of the engine sound. Start finds both parts, sets the
 * fixed inputs and enables the sound a moment later; from then on Update passes on revs, load,
 * gear and speed. The mixer levels follow the camera separately, even while the sound is off.
 */
#include "player_vehicles/player_car/VehicleEngineSoundController.h"

#include "kits/engine_sound/EngineSound.h"
#include "vehicle/body/CarController.h"
#include "vehicle/camera/CameraController.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kEnableDelay = 0.01f;
constexpr float kEngineInCabin = 0.3f, kEffectsInCabin = 0.15f;

// Mixer volumes are in decibels: a gain of 0.3 gives about -10.5 and 0.15 about -16.5. The gain
// must be above 0.
float Decibels(float gain) {
    return 20.f * std::log10(gain);
}

}  // namespace

void VehicleEngineSoundController::GetComponents() {
    car_ = object().GetInParent<Vantor::CarController>();
    engineSound_ = object().GetInChildren<kits::EngineSound>();
}

void VehicleEngineSoundController::Initialize() {
    engineSound_->inputs.maxRoadSpeed = maxSpeed;
    if (pitchMultiple == 0.f) pitchMultiple = engineSound_->inputs.pitchMultiplier;
}

void VehicleEngineSoundController::Start() {
    GetComponents();
    Initialize();
    CallAfter(kEnableDelay, [this] {
        // The rev limit is read after the delay, and set before the sound is enabled.
        engineSound_->inputs.rpmLimit = car_->MaxRPM();
        engineSound_->SetEnabled(true);
    });
}

void VehicleEngineSoundController::Update() {
    UpdateCamera();
    if (engineSound_->Enabled()) UpdateEngineSound();
}

void VehicleEngineSoundController::UpdateCamera() {
    const bool inside = Vantor::CameraController::isFirstPersonCamera;
    // The mixer is touched when the view changes, not in each frame.
    if (std::exchange(engineSound_->inputs.interior, inside) == inside) return;
    AudioMixer& mixer = *engineSound_->settings.mixer;
    mixer.SetFloat("VolumeEngine", inside ? Decibels(kEngineInCabin) : 0.f);
    mixer.SetFloat("VolumeFX", inside ? Decibels(kEffectsInCabin) : 0.f);
}

void VehicleEngineSoundController::UpdateEngineSound() {
    const Vantor::CarController& car = *car_;
    kits::EngineSound::Inputs& inputs = engineSound_->inputs;
    if (const auto& limiter = engineSound_->RevLimiterSource(); limiter && engineSound_->settings.useRpmLimit) {
        // Starts from pitchMultiple, not from the last result, so the effect does not build up
        // over frames. With a pitch of 1, a multiple of 0.9 and the limiter at half volume, the
        // pitch is 0.95.
        inputs.pitchMultiplier = Lerp(pitchMultiple, pitchMultiple * revLimiterMultiple, limiter->volume);
    }
    inputs.rpm = car.EngineIsOn() ? car.EngineRPM() : 0.f;
    // With releaseLoadDuringShifting the throttle counts as released during a gear change, even if
    // the engine is under load.
    inputs.throttlePressed =
        car.EngineIsOn() && car.EngineLoad() != 0.f && !(releaseLoadDuringShifting && car.InChangeGear());
    inputs.shifting = car.InChangeGear();
    inputs.reversing = car.CurrentGear() == Vantor::CarController::kReverse;
    inputs.roadSpeed = car.SpeedInHour();
}

}  // namespace KorvelStudios
