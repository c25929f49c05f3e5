#pragma once

#include <functional>

#include "engine/core/Tween.h"

/// Delays and black-screen transitions. Both run on real time, and are dropped with their owner.
namespace KorvelStudios::SequenceEvent {

struct TransitionOptions {
    bool PauseGameOnBlackScreen = false;
    bool ResumeGameOnEndFade = false;
};

/// Kill the result to cancel the call.
engine::Tween CallDelay(engine::Owner owner, std::function<void()> callback, float delay);

/// The screen darkens after 1 s. `OnBlackScreen` runs at 1.5 s and `OnEndFade` at 2.5 s, half a second before the
/// picture returns. Either may be empty. When the owner goes, its callbacks are skipped, but a pause is still lifted.
engine::Tween DoFadeTransition(engine::Owner owner, std::function<void()> OnBlackScreen,
                               std::function<void()> OnEndFade = {}, TransitionOptions options = {});

}  // namespace KorvelStudios::SequenceEvent
