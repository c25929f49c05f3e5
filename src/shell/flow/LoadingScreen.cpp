/*
 * Hides a scene switch behind a picture, a spinning icon and music. Open starts the fades and a
 * repeating check, which calls Close once SceneHandler::isLoadingScene is false. The backdrop
 * comes first and goes last, so the content is never seen without it.
 */
#include "shell/flow/LoadingScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/flow/GameState.h"
#include "shell/flow/SceneHandler.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr float kFadeSeconds = 0.3f;
/// Between the fade of the backdrop and that of the content.
constexpr float kStagger = 0.5f;
constexpr float kMusicVolume = 0.3f;

}  // namespace

void LoadingScreen::SetEnable(bool enable) {
    if (!instance) return;
    if (enable) {
        instance->Open();
    } else {
        instance->Close();
    }
}

void LoadingScreen::OnPanelCreate() {
    if (!instance) instance = this;
    cg_ = object().Get<ui::CanvasGroup>();
    content_ = transform().Find("content")->object().Get<ui::CanvasGroup>();
    music_ = object().GetInChildren<AudioSource>(Inactive::Include);
}

void LoadingScreen::Open() {
    UIPanel::Open();
    FadeIn();

    // Both tweens loop without end, so a second Open has to kill the old pair before it starts
    // another.
    spin_.Kill();
    spin_ = Tween::Spin(loading_icon, {0, 0, -360}, 1.5f).SetEase(Ease::Linear).SetLoops(-1);
    check_.Kill();
    // Looks once a second, so the screen can stay up to a second longer than the load routine.
    check_ = Tween::Sequence(this).AppendInterval(1.f).SetLoops(-1).OnStepComplete([this] {
        if (!SceneHandler::isLoadingScene && isOpen) Close();
    });

    version_label->SetText(GameState::GameBuildVersionString());
    if (!backgrounds.empty()) background_image->SetSprite(Random::Shared().Pick(backgrounds)());

    // FadeMusic starts from the present volume, so silence is set first; the music then rises from
    // 0 to 0.3 in half a second.
    music_->volume = 0.f;
    FadeMusic(kMusicVolume, 0.5f);
    music_->Play();
}

void LoadingScreen::Close() {
    isOpen = false;
    spin_.Kill();
    check_.Kill();
    FadeOut();
    FadeMusic(0.f, 0.8f);
    CloseDelayed(0);
}

void LoadingScreen::OnDisable() {
    background_image->SetSprite({});
}

void LoadingScreen::FadeIn() {
    // The last switch may still be fading out.
    Tween::KillAll(cg_);
    Tween::KillAll(content_);
    cg_->SetAlpha(0.f);
    cg_->SetBlocksRaycasts(true);
    Tween::Fade(cg_, 1.f, kFadeSeconds);
    content_->SetShown(false);
    // Starts at 0.5 s and ends at 0.8 s; until then the content takes no touches.
    Tween::Fade(content_, 1.f, kFadeSeconds).SetDelay(kStagger).OnComplete([this] {
        content_->SetBlocksRaycasts(true);
    });
}

void LoadingScreen::FadeOut() {
    cg_->SetShown(true);
    // A fade-in may still be in its delay and would bring the content back. Raycasts go off after
    // this, because the end of that fade-in switches them on.
    Tween::CompleteAll(content_);
    content_->SetBlocksRaycasts(false);
    Tween::Fade(content_, 0.f, kFadeSeconds);
    // The backdrop starts to fade at 0.5 s and is gone at 0.8 s, together with the music.
    Tween::Fade(cg_, 0.f, kFadeSeconds).SetDelay(kStagger).OnComplete([this] { cg_->SetBlocksRaycasts(false); });
}

void LoadingScreen::FadeMusic(float volume, float seconds) {
    // Leaves one tween at a time writing the volume, or a fade-in and a fade-out would pull
    // against each other.
    Tween::KillAll(music_);
    Tween::Value(music_, music_->volume, volume, seconds, [music = music_](float now) { music->volume = now; });
}

}  // namespace KorvelStudios
