/*
 * Plays the level-up popup when a gain of experience crosses into a new level. OnXpUp works out
 * the total before the gain, and UpLevelAnim replays the bar from there, one fill per level, until
 * it catches up with the current total. Levels come from CalculateLevel and not from the cached
 * one, because onXpUp fires before LevelManager has accepted the new level. The money is only
 * counted up for show here; LevelManager pays it.
 */
#include "shell/profile/LevelUpUI.h"

#include <fmt/format.h>

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/profile/LevelManager.h"
#include "shell/profile/Saturated.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kLingerSeconds = 3.f;

int LevelReached() {
    return LevelManager::CalculateLevel(LevelManager::PlayerXp());
}

}  // namespace

void LevelUpUI::OnCreate() {
    panel->SetAlpha(0.f);
}

void LevelUpUI::OnEnable() {
    LevelManager::onXpUp.Connect(this, &LevelUpUI::OnXpUp);
}

void LevelUpUI::OnDisable() {
    LevelManager::onXpUp.Disconnect(this);
}

void LevelUpUI::OnXpUp(int amount) {
    // The total already includes the amount, so it is taken off again.
    const int before = Saturated(std::int64_t(LevelManager::PlayerXp()) - amount);
    if (LevelManager::CalculateLevel(before) >= LevelReached()) return;
    StopAllRoutines();
    Run(UpLevelAnim(before));
}

Routine LevelUpUI::UpLevelAnim(int xpBeforeLevelUp) {
    int shown = LevelManager::CalculateLevel(xpBeforeLevelUp);
    float fill = LevelManager::GetPercentageLevel(shown, xpBeforeLevelUp);

    // An earlier popup's delayed fade-out would otherwise still run and hide this one.
    Tween::KillAll(panel);
    Tween::KillAll(sliderLevel);
    Tween::KillAll(rewardMoney);
    ShowLevel(shown, fill);
    rewardMoney->SetText("");
    Tween::Fade(panel, 1.f, kFadeSeconds);
    co_await RealSeconds(1.f);

    for (int counted = 0; shown < LevelReached();) {
        // A whole bar takes one second of real time; one that starts at 0.4 takes 0.6.
        fill += Time::RealDelta();
        sliderLevel->SetValue(fill);
        if (fill >= 1.f) {
            co_await RealSeconds(0.2f);
            fill = 0.f;
            ShowLevel(++shown, fill);
            // Two levels count from 0 to 500 and then from 500 to 1000.
            CountMoney(counted, counted + LevelManager::kMoneyPerLevel);
            counted += LevelManager::kMoneyPerLevel;
        }
        co_await NextFrame();
    }

    const float rest = LevelManager::GetPercentageLevel(LevelReached(), LevelManager::PlayerXp());
    Tween::Value(sliderLevel, fill, rest, kFadeSeconds, [bar = sliderLevel](float value) { bar->SetValue(value); });
    Tween::Fade(panel, 0.f, kFadeSeconds).SetDelay(kLingerSeconds);
}

void LevelUpUI::ShowLevel(int level, float fill) {
    currentLevelText->SetText(std::to_string(level));
    nextLevelText->SetText(std::to_string(level + 1));
    sliderLevel->SetValue(fill);
}

void LevelUpUI::CountMoney(int from, int to) {
    Tween::Value(rewardMoney, 0.f, 1.f, 0.75f, [=, label = rewardMoney](float t) {
        label->SetText(fmt::format("+${}", int(Lerp(float(from), float(to), t))));
    });
}

}  // namespace KorvelStudios
