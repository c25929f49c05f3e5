#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Turns the volume settings into mixer levels. A pause mutes the vehicles, an advert everything.
class AudioSettingsManager : public engine::Component {
public:
    static inline engine::Ref<AudioSettingsManager> instance;

    engine::AudioMixerPtr vehicleMixer;  ///< exposes "Volume"
    engine::AudioMixerPtr gameMixer;     ///< exposes "UiSfxVolume", "MusicPlayerVolume" and "MusicMenuVolume"

    static void UpdateAudio();
    static void OnPauseGame() { UpdateAudio(); }
    static void OnResumeGame() { UpdateAudio(); }
    /// Decibels for a slider's 0..1.
    static float DB(float value);

    void LoadSettings() { UpdateMixers(); }
    void ForceApplySettings() { UpdateMixers(); }
    void UpdateMixers();

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace KorvelStudios
