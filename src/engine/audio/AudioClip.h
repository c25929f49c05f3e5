#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Sound that is made or decoded piece by piece while it plays, on the main thread.
class AudioStream {
public:
    virtual ~AudioStream() = default;
    /// Fills `samples` (channels interleaved) and says how many it wrote; fewer than asked is the end.
    virtual std::size_t Read(std::span<float> samples) = 0;
    virtual void Seek(float seconds) = 0;
};

/// A sound that sources can play. Samples are -1..1. Only mono clips can be placed in the world.
class AudioClip {
public:
    struct Format {
        int sampleRate = 22050;
        int channels = 1;
    };
    using Generate = std::function<std::vector<float>()>;
    using OpenStream = std::function<std::unique_ptr<AudioStream>()>;

    /// `generate` runs when the clip is first heard, so never without a device. It must not depend on game state.
    static AudioClipPtr Generated(std::string name, float seconds, Format format, Generate generate);
    static AudioClipPtr FromSamples(std::string name, std::vector<float> samples, Format format);
    /// Each playback opens a stream of its own. `seconds` may be infinite.
    static AudioClipPtr Streamed(std::string name, float seconds, Format format, OpenStream open);
    /// Streams an MP3, WAV, Ogg or FLAC file, named after it. Null, with a log line, when it cannot be decoded.
    static AudioClipPtr FromFile(const std::filesystem::path& file);

    const std::string& Name() const { return name_; }
    /// Seconds.
    float Length() const { return seconds_; }
    int SampleRate() const { return format_.sampleRate; }
    int Channels() const { return format_.channels; }

    bool IsStreamed() const { return bool(open_); }
    /// The whole of a clip that is not streamed, made anew for each call.
    std::vector<float> Samples() const;
    /// Null when the stream can no longer be opened.
    std::unique_ptr<AudioStream> Open() const { return open_(); }

    /// The output device's copy.
    mutable std::shared_ptr<void> uploaded;

private:
    AudioClip(std::string name, float seconds, Format format);

    std::string name_;
    float seconds_;
    Format format_;
    Generate generate_;
    OpenStream open_;
};

enum class SoundFileType { Wav, Mp3 };

/// Writes samples (channels interleaved) as a sound file. False, with a log line, when it cannot.
bool WriteSoundFile(const std::filesystem::path& file, std::span<const float> samples, AudioClip::Format format,
                    SoundFileType type);

}  // namespace engine
