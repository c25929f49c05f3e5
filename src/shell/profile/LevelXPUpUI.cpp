/*
 * Fades in a small bar at each gain of experience and moves it to the current level's share;
 * nothing here fades it out.
 */
#include "shell/profile/LevelXPUpUI.h"

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "shell/profile/LevelManager.h"

using namespace engine;

namespace KorvelStudios {

void LevelXPUpUI::OnEnable() {
    LevelManager::onXpUp.Connect(this, [this](int) { ShowProgress(); });
}

void LevelXPUpUI::OnDisable() {
    LevelManager::onXpUp.Disconnect(this);
}

void LevelXPUpUI::ShowProgress() {
    constexpr float kSeconds = 0.2f;
    Tween::Fade(panel, 1.f, kSeconds);
    const float shown = sliderLevel->Value(), progress = LevelManager::CurrentLevelPercent();
    // Only a rise is animated. After a new level the share can be lower, say 0.1 after 0.9, and
    // the bar jumps there.
    if (progress > shown) {
        Tween::Value(sliderLevel, shown, progress, kSeconds,
                     [bar = sliderLevel](float value) { bar->SetValue(value); });
    } else {
        sliderLevel->SetValue(progress);
    }
}

}  // namespace KorvelStudios
