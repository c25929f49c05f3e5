/*
 * Runs code after a delay or behind a black screen. A transition is one sequence of three timed
 * callbacks, each with its own copy of the owner, the callbacks and the options.
 */
#include "shell/flow/SequenceEvent.h"

#include "shell/flow/PauseGameManager.h"
#include "shell/ui/UIFade.h"

using namespace engine;

namespace KorvelStudios::SequenceEvent {

namespace {

// The fade lasts from 1 s to 3 s, so the other two moments must lie within it.
constexpr float kFadeAt = 1.f, kBlackAt = 1.5f, kEndAt = 2.5f;
constexpr float kFadeSeconds = 2.f;

}  // namespace

Tween CallDelay(Owner owner, std::function<void()> callback, float delay) {
    return Tween::Delay(owner, delay, [callback = std::move(callback)] {
        if (callback) callback();
    });
}

Tween DoFadeTransition(Owner owner, std::function<void()> OnBlackScreen, std::function<void()> OnEndFade,
                       TransitionOptions options) {
    const auto darken = [owner] {
        if (owner.Alive()) UIFade::FadeInOut(kFadeSeconds);
    };
    const auto inTheDark = [=] {
        if (!owner.Alive()) return;
        if (options.PauseGameOnBlackScreen) PauseGameManager::SetPaused(true);
        if (OnBlackScreen) OnBlackScreen();
    };
    const auto finish = [=] {
        // Stands outside the owner test: an owner that goes between 1.5 s and 2.5 s would
        // otherwise leave the game paused.
        if (options.ResumeGameOnEndFade) PauseGameManager::SetPaused(false);
        if (owner.Alive() && OnEndFade) OnEndFade();
    };
    // Bound to the real owner, the sequence would be dropped with it and `finish` would not run.
    return Tween::Sequence(Owner::Forever())
        .InsertCallback(kFadeAt, darken)
        .InsertCallback(kBlackAt, inTheDark)
        .InsertCallback(kEndAt, finish);
}

}  // namespace KorvelStudios::SequenceEvent
