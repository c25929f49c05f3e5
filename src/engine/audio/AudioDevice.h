#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::detail {

/// The open output. At most one exists, and every Voice must go before it.
class AudioDevice {
public:
    enum class Kind { Speakers, Loopback };

    /// Null when there is no such device.
    static std::unique_ptr<AudioDevice> Open(Kind kind);
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Lets a loopback device mix that much more; speakers mix by themselves.
    void Advance(float seconds);
    std::vector<float> TakeMixed() { return std::exchange(mixed_, {}); }

private:
    explicit AudioDevice(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::vector<float> mixed_;
    double framesDue_ = 0;
};

/// How a sound reaches the ears in this frame.
struct VoiceLevels {
    float gain = 0.f;
    float pitch = 1.f;
    float pan = 0.f;  ///< -1 left to 1 right
    bool loop = false;
};

/// One clip sounding on the device.
class Voice {
public:
    Voice(AudioClipPtr clip, float startSeconds, const VoiceLevels& levels);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Once a frame. False when the clip has played to its end.
    bool Update(const VoiceLevels& levels);

private:
    void Apply(const VoiceLevels& levels);
    void QueueMore(bool loop);
    bool Stopped() const;

    AudioClipPtr clip_;
    unsigned source_ = 0;
    std::unique_ptr<AudioStream> stream_;  ///< gone once it has run out
    std::array<unsigned, 4> streamBuffers_{};
    std::vector<unsigned> idleBuffers_;
};

}  // namespace engine::detail
