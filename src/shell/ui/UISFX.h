#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"

namespace engine {
class AudioSource;
}

namespace KorvelStudios {

/// Plays the interface's sounds through one source. Without an instance, or for an unknown key, nothing plays.
class UISFX : public engine::Component {
public:
    static inline engine::Ref<UISFX> instance;

    // These play at whatever pitch the last Play left.
    static void PlayButtonClick() { PlayOnce("bt_ck"); }
    static void PlayButtonClickBlocked() { PlayOnce("bt_ck_bk"); }
    static void PlayButtonClickConfirm() { PlayOnce("bt_ck_ok"); }
    static void PlayDialogPop() { PlayOnce("dl_pop"); }
    static void PlayDialogBlocked() { PlayOnce("dl_bk"); }
    static void PlayMoneyCash();

    static void Play(std::string_view sound_key, float pitch = 1.f, float volume = 1.f);

private:
    void OnCreate() override;
    static void PlayOnce(std::string_view key, float volume = 1.f);

    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace KorvelStudios
