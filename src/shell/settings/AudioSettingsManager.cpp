/*
 * Computes four mixer volumes from the settings, each as master times its own slider. They are set
 * at Start, on every OnApplySettings and through UpdateAudio. A running advert zeroes the master
 * factor and a pause the vehicle factor, so the stored sliders stay as they were.
 */
#include "shell/settings/AudioSettingsManager.h"

#include "shell/Persistent.h"
#include "shell/adverts/AdManager.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/SettingsData.h"

using namespace engine;

namespace KorvelStudios {

void AudioSettingsManager::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void AudioSettingsManager::Start() {
    Settings::GameSettings::OnApplySettings.Connect(this, &AudioSettingsManager::LoadSettings);
    UpdateMixers();
}

void AudioSettingsManager::UpdateAudio() {
    if (instance) instance->UpdateMixers();
}

// DB(1) is 0 and DB(0.5) is about -13.9, where true decibels give -6; below about 0.011 the floor
// of -90 holds.
float AudioSettingsManager::DB(float value) {
    constexpr float kSilence = -90.f, kLoudest = 50.f;
    // The natural logarithm falls faster than true decibels do, which gives a slider a wider range.
    return value > 0.f ? Clamp(20.f * std::log(value), kSilence, kLoudest) : kSilence;
}

void AudioSettingsManager::UpdateMixers() {
    const float master = AdManager::isAdRunning ? 0.f : AudioData::master();
    const float vehicle = PauseGameManager::isGamePausedOrFreezed() ? 0.f : AudioData::vehicle();
    vehicleMixer->SetFloat("Volume", DB(master * vehicle));
    gameMixer->SetFloat("UiSfxVolume", DB(master * AudioData::uisfx()));
    gameMixer->SetFloat("MusicPlayerVolume", DB(master * AudioData::player_music()));
    gameMixer->SetFloat("MusicMenuVolume", DB(master * AudioData::menu_music()));
}

}  // namespace KorvelStudios
