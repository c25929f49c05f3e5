#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

namespace detail {
struct Playback;
}

/// Plays clips from its object. Sound runs on real time, and keeps time even when there is nothing to hear it on.
/// The fields may be changed at any moment; disabling the source stops everything it plays.
class AudioSource : public Component {
public:
    AudioClipPtr clip;   ///< what the next Play plays
    float volume = 1.f;  ///< 0..1
    float pitch = 1.f;   ///< speed of playback; 0 holds it, in silence
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0.f;   ///< 0 is the same everywhere, 1 comes from the object
    float minDistance = 5.f;    ///< metres; full volume within, falling with distance beyond
    float maxDistance = 120.f;  ///< metres; faded out altogether
    bool ignoreListenerPause = false;
    AudioGroupPtr group;

    /// From the start. Without a clip, or on a source that is not active and enabled, it does nothing.
    void Play();
    /// Ends the one-shots too.
    void Stop();
    void Pause();
    void UnPause();
    /// Overlaps whatever else the source plays, with the source's volume and pitch. A null clip is ignored.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1.f);
    /// The clip or any one-shot, and not paused.
    bool IsPlaying() const;

    /// Seconds into the clip; its length once it has played to the end, and 0 after Stop.
    float PlayTime() const;
    void SetPlayTime(float seconds);

    /// Plays a clip once at a point of the world.
    static void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume = 1.f, AudioGroupPtr group = {});

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetPaused(bool paused);
    std::shared_ptr<detail::Playback> Begin(AudioClipPtr what, float volumeScale);

    Transient<std::shared_ptr<detail::Playback>> main_;
    Transient<std::vector<std::shared_ptr<detail::Playback>>> oneShots_;
};

/// The ears. Of several, the one enabled last hears; without any, placed sounds are heard as if from close by.
class AudioListener : public Component {
public:
    static Ref<AudioListener> Current();

    static inline float Volume = 1.f;
    /// Holds every source that does not ignore it.
    static inline bool Paused = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
