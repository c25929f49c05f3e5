#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace engine::detail {

/// One run through a clip. It keeps its own time, and holds a voice only while it is among the loudest.
struct Playback {
    Ref<AudioSource> source;
    AudioClipPtr clip;
    float volumeScale = 1.f;
    bool oneShot = false;

    double seconds = 0;
    bool paused = false;
    bool finished = false;
    VoiceLevels levels;
    std::unique_ptr<Voice> voice;

    void Finish() {
        finished = true;
        voice.reset();
    }
};

/// Plays it from this frame on, until it is finished.
void StartPlayback(std::shared_ptr<Playback> playback);

}  // namespace engine::detail
