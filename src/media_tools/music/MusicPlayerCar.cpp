#include "media_tools/music/MusicPlayerCar.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "media_tools/music/MusicPlayerManager.h"
#include "shell/flow/GameState.h"

namespace KorvelStudios::MusicPlayer {

using namespace engine;

void MusicPlayerCar::OnLoadMusic(AudioClipPtr clip) {
    Play(std::move(clip));
}

void MusicPlayerCar::Play(AudioClipPtr clip) {
    if (!source) return;
    source->Stop();
    source->clip = std::move(clip);
    *started_ = *advanced_ = false;
    isPlaying = false;
    if (Time::Scale() > 0.f && source->clip && MusicPlayerManager::isPlaying) Resume();
}

void MusicPlayerCar::Pause(bool paused) {
    if (!source) return;
    if (paused) {
        source->Pause();
        isPlaying = false;
    } else if (source->clip) {
        Resume();
    }
}

void MusicPlayerCar::RemoveClip() {
    if (!source) return;
    source->Stop();
    source->clip = nullptr;
    *started_ = false;
    isPlaying = false;
}

void MusicPlayerCar::CheckCacheMusic() {
    if (!source) return;
    if (!source->clip || source->clip != MusicPlayerManager::cached_clip) OnLoadMusic(MusicPlayerManager::cached_clip);
}

void MusicPlayerCar::Resume() {
    if (*started_) source->UnPause();
    // A source that was switched off meanwhile has forgotten its clip's run.
    if (!source->IsPlaying()) source->Play();
    *started_ = true;
    isPlaying = source->IsPlaying();
}

void MusicPlayerCar::OnEnable() {
    if (GameState::GameplayState()) Register();
}

void MusicPlayerCar::OnDisable() {
    if (IsTarget()) isPlaying = false;
}

void MusicPlayerCar::Register() {
    MusicPlayerManager::SetTargetPlayer(*this);
    CheckCacheMusic();
}

bool MusicPlayerCar::IsTarget() const {
    return MusicPlayerManager::targetPlayer.Get() == this;
}

void MusicPlayerCar::LateUpdate() {
    if (!source) return;
    if (!IsTarget()) {
        // Another car's speaker has gone: this one takes the music over.
        if (!MusicPlayerManager::targetPlayer && GameState::GameplayState()) {
            Register();
        } else {
            if (source->IsPlaying()) source->Pause();
            return;
        }
    }
    FollowListener();
    if (Time::Scale() <= 0.f) {
        if (source->IsPlaying()) {
            source->Pause();
            isPlaying = false;
        }
        return;
    }
    if (source->IsPlaying() || !source->clip) return;
    if (*started_ && source->PlayTime() >= source->clip->Length()) {
        // Once, and only when no load is under way, so that the next track is exactly one further.
        if (!*advanced_ && !MusicPlayerManager::isLoadingMusic) {
            *advanced_ = true;
            isPlaying = false;
            MusicPlayerManager::NextMusic();
        }
        return;
    }
    if (MusicPlayerManager::isPlaying) Resume();
}

void MusicPlayerCar::FollowListener() {
    // The part that does not fade with distance would still be heard across the town.
    const Ref<AudioListener> ears = AudioListener::Current();
    source->mute = ears && Length(ears->transform().Position() - transform().Position()) > source->maxDistance;
}

}  // namespace KorvelStudios::MusicPlayer
