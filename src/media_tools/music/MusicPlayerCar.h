#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "media_tools/music/IMusic.h"

namespace KorvelStudios::MusicPlayer {

/// The car's speaker for the music player. Of several cars, only the one that registered last plays.
class MusicPlayerCar : public IMusic {
public:
    engine::Ref<engine::AudioSource> source;
    /// The speaker of the registered car is playing music.
    static inline bool isPlaying = false;

    void OnLoadMusic(engine::AudioClipPtr clip) override;
    void Pause(bool paused) override;
    void RemoveClip() override;
    virtual void Play(engine::AudioClipPtr clip);
    /// Takes the track that was loaded elsewhere, in an earlier scene or car.
    void CheckCacheMusic();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Register();
    bool IsTarget() const;
    /// On where it stopped, or from the start.
    void Resume();
    void FollowListener();

    engine::Transient<bool> started_;
    /// This clip has already moved the playlist on once.
    engine::Transient<bool> advanced_;
};

}  // namespace KorvelStudios::MusicPlayer
