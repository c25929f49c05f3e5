#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

/// Where the music player's sound comes out: the player's car.
class IMusic : public engine::Component {
public:
    /// A new clip was loaded: take it, and play it if the player is playing.
    virtual void OnLoadMusic(engine::AudioClipPtr clip) = 0;
    /// True pauses, false plays.
    virtual void Pause(bool paused) = 0;
    /// Stops and drops the current clip.
    virtual void RemoveClip() = 0;
};
