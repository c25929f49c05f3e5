/*
 * Plays clips through OpenAL, to the speakers or into memory. Open makes a context current, and
 * the rest of the code works on that current context without passing it around. A whole clip is
 * uploaded once into a buffer that its voices share, while a streamed one cycles four small
 * buffers of its voice through the source's queue. Voice::Update, called each frame, refills that
 * queue and tells when the sound has ended.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "engine/audio/AudioOutput.h"

namespace engine::detail {
namespace {

/// Without a device the sound libraries print a page of their own about it, where one line in the log says it all.
ALCdevice* OpenSpeakersQuietly() {
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Standard error is redirected only if both descriptors were obtained, so that it can be put
    // back afterwards. The redirection holds for the whole process while the device opens.
    const bool muted = errors >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (muted) dup2(errors, STDERR_FILENO);
    for (const int file : {errors, nowhere})
        if (file >= 0) close(file);
    return device;
}

/// Four of these ride out a hitch of more than half a second.
constexpr float kStreamPieceSeconds = 0.2f;

/// Clips outlive the device, which takes its buffers with it.
constinit bool deviceOpen = false;

// Owns one OpenAL buffer. A clip may drop it after the device has closed, when there is no context
// left to delete it in, hence the check of deviceOpen.
struct Buffer {
    ALuint id = 0;

    Buffer() { alGenBuffers(1, &id); }
    Buffer(const Buffer&) = delete;
    ~Buffer() {
        if (deviceOpen) alDeleteBuffers(1, &id);
    }
};

void Fill(ALuint buffer, const AudioClip& clip, std::span<const float> samples) {
    const ALenum format = clip.Channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
    alBufferData(buffer, format, samples.data(), ALsizei(samples.size_bytes()), clip.SampleRate());
}

ALuint Uploaded(const AudioClip& clip) {
    if (!clip.uploaded) {
        const auto buffer = std::make_shared<Buffer>();
        // alBufferData copies the samples, so the temporary vector may go at once.
        Fill(buffer->id, clip, clip.Samples());
        clip.uploaded = buffer;
    }
    return static_cast<const Buffer*>(clip.uploaded.get())->id;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Kind kind) {
    // clang-format off
    constexpr ALCint kSpeakers[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // Renders stereo float samples, the layout that Advance makes room for, and with the limiter
    // off.
    constexpr ALCint kLoopback[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY, AudioOutput::kLoopbackRate, 0};
    // clang-format on
    const bool loopback = kind == Kind::Loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, loopback ? kLoopback : kSpeakers);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Distance is part of each voice's gain already, because it decides who gets a voice.
    alDistanceModel(AL_NONE);
    deviceOpen = true;
    return std::unique_ptr<AudioDevice>(new AudioDevice(kind));
}

AudioDevice::~AudioDevice() {
    // Cleared first, so that buffers released from here on leave OpenAL alone. The context must
    // stop being current before it is destroyed, and be destroyed before its device closes.
    deviceOpen = false;
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::Advance(float seconds) {
    if (kind_ != Kind::Loopback) return;
    // The fraction of a frame is carried over: with 800.6 frames due, 800 are rendered and 0.6
    // waits for the next call, so rounding does not build up into drift.
    framesDue_ += double(seconds) * AudioOutput::kLoopbackRate;
    const int frames = int(framesDue_);
    if (frames == 0) return;
    framesDue_ -= frames;
    const std::size_t filled = mixed_.size();
    // Two floats for each stereo frame; alcRenderSamplesSOFT is told the count in frames.
    mixed_.resize(filled + std::size_t(frames) * 2);
    alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), &mixed_[filled], frames);
}

Voice::Voice(AudioClipPtr clip, float startSeconds, const VoiceLevels& levels) : clip_(std::move(clip)) {
    alGenSources(1, &source_);
    if (clip_->IsStreamed()) {
        alGenBuffers(ALsizei(streamBuffers_.size()), streamBuffers_.data());
        // All four buffers start idle, and QueueMore fills them before the source plays.
        idleBuffers_.assign(streamBuffers_.begin(), streamBuffers_.end());
        stream_ = clip_->Open();
        if (stream_) stream_->Seek(startSeconds);
        QueueMore(levels.loop);
    } else {
        alSourcei(source_, AL_BUFFER, ALint(Uploaded(*clip_)));
        alSourcef(source_, AL_SEC_OFFSET, startSeconds);
    }
    // Set before playing, or the first moment would sound at OpenAL's default gain and pitch.
    Apply(levels);
    alSourcePlay(source_);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete buffers still attached to one.
    alDeleteSources(1, &source_);
    if (clip_->IsStreamed()) alDeleteBuffers(ALsizei(streamBuffers_.size()), streamBuffers_.data());
}

bool Voice::Update(const VoiceLevels& levels) {
    Apply(levels);
    if (!clip_->IsStreamed()) return !Stopped();

    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    // Buffers that have been played return to the idle list, for QueueMore to fill again.
    for (; played > 0; --played) alSourceUnqueueBuffers(source_, 1, &idleBuffers_.emplace_back());
    QueueMore(levels.loop);
    // With all buffers idle even after QueueMore, nothing is queued and the stream had no more to
    // give.
    if (idleBuffers_.size() == streamBuffers_.size()) return false;
    if (Stopped()) alSourcePlay(source_);  // it ran dry during a long frame
    return true;
}

void Voice::Apply(const VoiceLevels& levels) {
    alSourcef(source_, AL_GAIN, levels.gain);
    alSourcef(source_, AL_PITCH, levels.pitch);
    // Places the sound on a half circle of radius 1 before the listener: pan 0.6 gives z = -0.8.
    // Pan must stay within -1..1, or the root is of a negative number.
    alSource3f(source_, AL_POSITION, levels.pan, 0.f, -std::sqrt(1.f - levels.pan * levels.pan));
    // A looping source would never finish its queued buffers, so streams loop by seeking in
    // QueueMore instead.
    alSourcei(source_, AL_LOOPING, levels.loop && !clip_->IsStreamed());
}

void Voice::QueueMore(bool loop) {
    static std::vector<float> piece;
    // Truncated to whole frames before multiplying by the channels, so a piece never splits a
    // stereo pair: 22050 Hz gives 4410 frames.
    piece.resize(std::size_t(float(clip_->SampleRate()) * kStreamPieceSeconds) * std::size_t(clip_->Channels()));
    while (stream_ && !idleBuffers_.empty()) {
        std::size_t count = stream_->Read(piece);
        if (count == 0 && loop) {
            stream_->Seek(0.f);
            count = stream_->Read(piece);
        }
        // Still nothing after the rewind means an empty or failed stream; stopping here keeps a
        // looping one from spinning forever.
        if (count == 0) {
            stream_.reset();
            return;
        }
        Fill(idleBuffers_.back(), *clip_, std::span(piece).first(count));
        alSourceQueueBuffers(source_, 1, &idleBuffers_.back());
        idleBuffers_.pop_back();
    }
}

bool Voice::Stopped() const {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state != AL_PLAYING;
}

}  // namespace engine::detail
