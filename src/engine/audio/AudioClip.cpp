/*
 * Makes clips from a function, from samples in memory or from a file decoded by libsndfile, and
 * writes samples out as sound files. A clip is given either generate_ or open_, and that choice
 * decides whether it is handed over whole or streamed. FromFile opens the file once to learn its
 * length and format, then lets it go; each playback opens it again.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Decodes one open file through libsndfile, with a read position of its own.
class FileStream final : public AudioStream {
public:
    /// Null, with a log line, for anything but mono or stereo sound that can be decoded.
    static std::unique_ptr<FileStream> Open(const std::filesystem::path& path) {
        auto stream = std::make_unique<FileStream>();
        stream->file_.reset(sf_open(path.c_str(), SFM_READ, &stream->info_));
        if (!stream->file_) {
            Log::Warning("Cannot play {}: {}", path.string(), sf_strerror(nullptr));
            return nullptr;
        }
        if (stream->info_.channels > 2 || stream->info_.frames <= 0) {
            Log::Warning("Cannot play {}: it holds neither mono nor stereo sound", path.string());
            return nullptr;
        }
        return stream;
    }

    AudioClip::Format Format() const { return {info_.samplerate, info_.channels}; }
    // Divides in double, because a float cannot hold every frame count above 16777216, about 380
    // seconds at 44100 Hz.
    float Seconds() const { return float(double(info_.frames) / info_.samplerate); }

    // sf_read_float counts single samples, not frames, as the interface does. A negative result
    // becomes 0 before the cast, which would otherwise make it huge.
    std::size_t Read(std::span<float> samples) override {
        return std::size_t(
            std::max<sf_count_t>(0, sf_read_float(file_.get(), samples.data(), sf_count_t(samples.size()))));
    }
    void Seek(float seconds) override {
        // sf_seek counts frames. A time past the end is cut to the end, where the next Read gives
        // 0.
        sf_seek(file_.get(), std::min(sf_count_t(double(seconds) * info_.samplerate), info_.frames), SEEK_SET);
    }

private:
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file_{nullptr, sf_close};
    SF_INFO info_{};
};

}  // namespace

AudioClip::AudioClip(std::string name, float seconds, Format format)
    : name_(std::move(name)), seconds_(seconds), format_(format) {}

AudioClipPtr AudioClip::Generated(std::string name, float seconds, Format format, Generate generate) {
    AudioClip clip(std::move(name), seconds, format);
    // The constructor is private and out of make_shared's reach, so the clip is built here and
    // moved into the shared one.
    clip.generate_ = std::move(generate);
    return std::make_shared<AudioClip>(std::move(clip));
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> samples, Format format) {
    // Counts both channels: 88200 samples at 44100 Hz in stereo last 1 second.
    const float seconds = float(samples.size()) / float(format.sampleRate * format.channels);
    // The lambda owns the samples and returns a copy at each call, so the clip can be asked again.
    return Generated(std::move(name), seconds, format, [samples = std::move(samples)] { return samples; });
}

AudioClipPtr AudioClip::Streamed(std::string name, float seconds, Format format, OpenStream open) {
    AudioClip clip(std::move(name), seconds, format);
    clip.open_ = std::move(open);
    return std::make_shared<AudioClip>(std::move(clip));
}

AudioClipPtr AudioClip::FromFile(const std::filesystem::path& file) {
    const auto probe = FileStream::Open(file);
    if (!probe) return nullptr;
    // The path is captured by value, since the lambda outlives this call. If the file has gone by
    // then, the stream is null.
    return Streamed(file.filename().string(), probe->Seconds(), probe->Format(),
                    [file] { return FileStream::Open(file); });
}

std::vector<float> AudioClip::Samples() const {
    return generate_ ? generate_() : std::vector<float>();
}

}  // namespace engine

namespace engine {

bool WriteSoundFile(const std::filesystem::path& file, std::span<const float> samples, AudioClip::Format format,
                    SoundFileType type) {
    // A libsndfile built without MP3 support refuses that format, which ends in the first failure
    // below.
    SF_INFO info{.samplerate = format.sampleRate,
                 .channels = format.channels,
                 .format = type == SoundFileType::Mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                                      : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> out{sf_open(file.c_str(), SFM_WRITE, &info), sf_close};
    if (!out) {
        Log::Warning("Cannot write {}: {}", file.string(), sf_strerror(nullptr));
        return false;
    }
    const auto written = sf_write_float(out.get(), samples.data(), sf_count_t(samples.size()));
    // Counted in single samples again; a short count, as on a full disk, is a failure.
    if (written != sf_count_t(samples.size())) {
        Log::Warning("Cannot write {}: {}", file.string(), sf_strerror(out.get()));
        return false;
    }
    return true;
}

}  // namespace engine
