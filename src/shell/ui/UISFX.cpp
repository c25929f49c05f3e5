/*
 * Routes static calls to the one registered instance, whose audio source is found or made when it
 * is created.
 */
#include "shell/ui/UISFX.h"

#include "engine/core/Tween.h"
#include "shell/ui/SoundManager.h"

namespace KorvelStudios {

using namespace engine;

void UISFX::OnCreate() {
    // The first instance keeps the role; a later one gets no audio source.
    if (instance) return;
    instance = this;
    _audioSource = object().Get<AudioSource>();
    if (!_audioSource) _audioSource = SoundManager::CreateAudioSource(object());
}

void UISFX::PlayMoneyCash() {
    Tween::Delay(Owner::Forever(), 0.1f, [] { PlayOnce("money"); });
}

void UISFX::Play(std::string_view sound_key, float pitch, float volume) {
    // The key is checked before the pitch is touched, so an unknown one leaves the shared pitch as
    // it was.
    if (!instance || !SoundManager::GetUISfxClip(sound_key)) return;
    instance->_audioSource->pitch = pitch;
    PlayOnce(sound_key, volume);
}

void UISFX::PlayOnce(std::string_view key, float volume) {
    if (instance) instance->_audioSource->PlayOneShot(SoundManager::GetUISfxClip(key), volume);
}

}  // namespace KorvelStudios
