/*
 * Holds what a source has started: one main playback, which Play replaces, and a list of one-shots
 * that overlap it. Both kinds come from Begin, which fills a shared record, hands it to
 * StartPlayback and returns it, so later calls steer a sound by writing to that record. Enabled
 * listeners sit in a list of their own, whose last entry is the current one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Playback.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

using PlaybackPtr = std::shared_ptr<detail::Playback>;

bool Sounding(const PlaybackPtr& playback) {
    return playback && !playback->finished && !playback->paused;
}

// Looks before it first waits, so the sound has to be started before this routine is run, or the
// object is destroyed at once. A paused sound counts as silent here.
Routine DestroyWhenSilent(Ref<AudioSource> source) {
    while (source->IsPlaying()) co_await NextFrame();
    Destroy(source->object());
}

/// In the order they were enabled.
std::vector<Ref<AudioListener>> listeners;

}  // namespace

void AudioSource::Play() {
    // The old sound ends even when Begin then refuses and leaves no main playback.
    if (*main_) (*main_)->Finish();
    *main_ = Begin(clip, 1.f);
}

void AudioSource::Stop() {
    if (*main_) std::exchange(*main_, nullptr)->Finish();
    for (const PlaybackPtr& playback : *oneShots_) playback->Finish();
    oneShots_->clear();
}

void AudioSource::Pause() {
    SetPaused(true);
}
void AudioSource::UnPause() {
    SetPaused(false);
}

// Marks only the playbacks held now; one begun later starts unpaused.
void AudioSource::SetPaused(bool paused) {
    if (*main_) (*main_)->paused = paused;
    for (const PlaybackPtr& playback : *oneShots_) playback->paused = paused;
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    // One-shots that ran out stay listed until the next PlayOneShot or Stop, so a source that
    // fires often does not pile them up.
    std::erase_if(*oneShots_, [](const PlaybackPtr& playback) { return playback->finished; });
    if (PlaybackPtr playback = Begin(std::move(oneShot), volumeScale)) {
        playback->oneShot = true;
        oneShots_->push_back(std::move(playback));
    }
}

bool AudioSource::IsPlaying() const {
    return Sounding(*main_) || std::ranges::any_of(*oneShots_, Sounding);
}

float AudioSource::PlayTime() const {
    if (!*main_) return 0.f;
    // A clip that has run out reads as at its end, so that its player can tell it apart from one not yet begun.
    const detail::Playback& playback = **main_;
    // A 2 s clip that finished with its clock at 1.99 reads as 2.
    return playback.finished ? std::max(float(playback.seconds), playback.clip->Length()) : float(playback.seconds);
}

void AudioSource::SetPlayTime(float seconds) {
    if (!*main_) return;
    detail::Playback& playback = **main_;
    playback.seconds = Clamp(seconds, 0.f, playback.clip->Length());
    // Without the voice, `seconds` alone says where the clip stands.
    playback.voice.reset();
}

void AudioSource::PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume, AudioGroupPtr group) {
    if (!clip) return;
    SceneObject& object = SceneObject::Create("One-shot sound");
    object.transform().SetPosition(position);
    AudioSource& source = object.Add<AudioSource>();
    source.spatialBlend = 1.f;
    source.group = std::move(group);
    source.PlayOneShot(std::move(clip), volume);
    source.Run(DestroyWhenSilent(source));
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

PlaybackPtr AudioSource::Begin(AudioClipPtr what, float volumeScale) {
    // Not ActiveAndEnabled: a neighbour's creation hook may play a source whose own hooks are still to come.
    if (!what || !Enabled() || !object().ActiveInHierarchy()) return nullptr;
    auto playback = std::make_shared<detail::Playback>();
    playback->source = this;
    playback->clip = std::move(what);
    playback->volumeScale = volumeScale;
    detail::StartPlayback(playback);
    return playback;
}

Ref<AudioListener> AudioListener::Current() {
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnEnable() {
    listeners.emplace_back(this);
}
void AudioListener::OnDisable() {
    // If A and then B were enabled, disabling B makes A current again.
    std::erase(listeners, Ref<AudioListener>(this));
}

}  // namespace engine
