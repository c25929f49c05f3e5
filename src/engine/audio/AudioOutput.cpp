/*
 * Keeps the clock of each playback and lends the device's limited voices to the loudest of them.
 * Each frame it drops finished playbacks, works out levels, hands out voices, lets the device mix
 * and then moves the clocks on. The clock runs apart from the voice, so a sound that loses its
 * voice, or plays with no device at all, still advances and can later be picked up at the right
 * place.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Playback.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

using detail::AudioDevice;
using detail::Playback;

constexpr float kInaudible = 1e-4f;  // -80 dB

// Full within minDistance, then falling as its inverse, with a straight fade to zero over the
// outer half of maxDistance. With 1 and 20, a distance of 15 gives 1/15 * 0.5, about 0.033.
float DistanceGain(const AudioSource& source, float distance) {
    if (distance <= source.minDistance) return 1.f;
    return source.minDistance / distance * InverseLerp(source.maxDistance, source.maxDistance * 0.5f, distance);
}

// A held playback is silent and its clock stands still. The negated test also holds a pitch that
// is not a number.
bool IsHeld(const Playback& playback, const AudioSource& source) {
    return playback.paused || !(source.pitch > 0.f) || (AudioListener::Paused && !source.ignoreListenerPause);
}

detail::VoiceLevels LevelsOf(const Playback& playback, const AudioSource& source, const AudioListener* listener) {
    detail::VoiceLevels levels{.pitch = source.pitch, .loop = source.loop && !playback.oneShot};
    // The gain is still 0 here, so the voice is given up. A muted sound's clock runs on, unlike a
    // held one's.
    if (source.mute || IsHeld(playback, source)) return levels;

    levels.gain = Clamp01(source.volume) * playback.volumeScale * AudioListener::Volume;
    if (source.group) levels.gain *= source.group->Gain();
    // Without a listener the sound plays centred and without loss over distance.
    if (listener && source.spatialBlend > 0.f) {
        const Transform& ears = listener->transform();
        const Vec3 offset = ears.InverseTransformDirection(source.transform().Position() - ears.Position());
        const float distance = Length(offset);
        levels.gain *= Lerp(1.f, DistanceGain(source, distance), source.spatialBlend);
        // Sounds very close by surround the listener instead of jumping from ear to ear.
        levels.pan = Clamp(source.spatialBlend * offset.x / std::max({distance, source.minDistance, 0.01f}), -1.f, 1.f);
    }
    return levels;
}

class AudioSystem {
public:
    static AudioSystem& Get() {
        static AudioSystem system;
        return system;
    }

    bool Open(AudioDevice::Kind kind) {
        // A device that is already open is kept, whichever kind is asked for.
        if (!device_) device_ = AudioDevice::Open(kind);
        return device_ != nullptr;
    }
    AudioDevice* Device() const { return device_.get(); }
    void Add(std::shared_ptr<Playback> playback) { playbacks_.push_back(std::move(playback)); }
    int VoicesInUse() const {
        return int(std::ranges::count_if(playbacks_, [](const auto& playback) { return playback->voice != nullptr; }));
    }

private:
    // Runs at the first Get, so the frame systems are added once, when sound is first used.
    AudioSystem() {
        Frame::AddSystem(Phase::Effects, [this] { Update(Time::RealDelta()); });
        Frame::AddSystem(Phase::Shutdown, [this] { Close(); });
    }

    void Update(float seconds) {
        // Must come first: the steps below dereference the source without checking it.
        std::erase_if(playbacks_, [](const auto& playback) {
            if (!playback->source) playback->Finish();
            return playback->finished;
        });
        if (device_) {
            ShareOutVoices();
            device_->Advance(seconds);
        }
        for (const auto& playback : playbacks_) KeepTime(*playback, seconds);
    }

    void ShareOutVoices() {
        const AudioListener* listener = AudioListener::Current().Get();
        // These are bare pointers into playbacks_, collected afresh each frame because that list
        // may have changed since.
        audible_.clear();
        for (const auto& playback : playbacks_) {
            playback->levels = LevelsOf(*playback, *playback->source, listener);
            if (playback->levels.gain > kInaudible) {
                audible_.push_back(playback.get());
            } else {
                // Only the voice is given up. When the sound is audible again, a new voice starts
                // at playback->seconds.
                playback->voice.reset();
            }
        }
        if (audible_.size() > AudioOutput::kVoices) {
            // Stable, so equally loud sounds stay in the order they were added and do not trade
            // voices from frame to frame.
            std::ranges::stable_sort(audible_, std::greater(),
                                     [](const Playback* playback) { return playback->levels.gain; });
            for (; audible_.size() > AudioOutput::kVoices; audible_.pop_back()) audible_.back()->voice.reset();
        }
        // New voices are made only after the surplus ones were released, so their number stays
        // within kVoices.
        for (Playback* playback : audible_) {
            if (!playback->voice) {
                playback->voice =
                    std::make_unique<detail::Voice>(playback->clip, float(playback->seconds), playback->levels);
            } else if (!playback->voice->Update(playback->levels)) {
                playback->Finish();
            }
        }
    }

    static void KeepTime(Playback& playback, float seconds) {
        const AudioSource& source = *playback.source;
        if (playback.finished || IsHeld(playback, source)) return;
        const double length = playback.clip->Length();
        // Pitch speeds the clock as it does the sound: at pitch 2, half a second of real time
        // moves it by one second. An infinite length is never reached.
        playback.seconds += double(seconds * source.pitch);
        if (playback.seconds < length) return;
        if (source.loop && !playback.oneShot && length > 0) {
            // Keeps the overshoot: a 10 second loop at 10.1 goes on from 0.1, in step with the
            // device.
            playback.seconds = std::fmod(playback.seconds, length);
        } else if (playback.voice) {
            // The device runs a little behind, and says itself when the tail has been heard.
            playback.seconds = length;
        } else {
            // With no voice to report the end, the clock alone decides it.
            playback.Finish();
        }
    }

    void Close() {
        // Playbacks are finished and dropped before the device closes, since every Voice must go
        // before it.
        for (const auto& playback : playbacks_) playback->Finish();
        playbacks_.clear();
        device_.reset();
    }

    std::unique_ptr<AudioDevice> device_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
    std::vector<Playback*> audible_;
};

}  // namespace

void detail::StartPlayback(std::shared_ptr<Playback> playback) {
    AudioSystem::Get().Add(std::move(playback));
}

namespace AudioOutput {

bool OpenDevice() {
    const bool opened = AudioSystem::Get().Open(AudioDevice::Kind::Speakers);
    // A failure is not fatal: playbacks still run by the clock and end on time.
    if (!opened) Log::Warning("No sound device: playing in silence");
    return opened;
}

bool OpenLoopback() {
    return AudioSystem::Get().Open(AudioDevice::Kind::Loopback);
}

std::vector<float> TakeLoopback() {
    AudioDevice* device = AudioSystem::Get().Device();
    return device ? device->TakeMixed() : std::vector<float>();
}

int VoicesInUse() {
    return AudioSystem::Get().VoicesInUse();
}

}  // namespace AudioOutput

}  // namespace engine
