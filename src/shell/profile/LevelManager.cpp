/*
 * Derives the level from the experience total and pays for new levels. AddExperience stores and
 * saves the gain, signals it, and only then lets CheckLevel compare the total with the cached
 * level. UpdateLevel and ResetExperience move the cache without paying.
 */
#include "shell/profile/LevelManager.h"

#include "shell/flow/SequenceEvent.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/Saturated.h"

using namespace engine;

namespace KorvelStudios::LevelManager {

namespace {

// This is 1 / 2.3, the inverse of exponent; the two have to change together.
constexpr float kInverseExponent = 0.43478262f;

bool initialized = false;
int cachedLevel = 0;

}  // namespace

int currentLevel() {
    if (!std::exchange(initialized, true)) UpdateLevel();
    return cachedLevel;
}

void SetCurrentLevel(int level) {
    cachedLevel = level;
}

int PlayerXp() {
    return GameDataHandle::XP();
}

std::string CurrentLevelString() {
    return std::to_string(currentLevel());
}

float CurrentLevelPercent() {
    return GetPercentageLevel(currentLevel(), PlayerXp());
}

int GetXpToNextLevel(int level) {
    // Level 2 gives 2^2.3 * 100, about 492.46, so 492; CalculateLevel makes 492 level 1 and 493
    // level 2.
    return FloorToInt(std::pow(float(level), exponent) * baseXP);
}

int CalculateLevel(int totalXP) {
    return totalXP <= 0 ? 0 : FloorToInt(std::pow(float(totalXP) / baseXP, kInverseExponent));
}

float GetPercentageLevel(int level, int totalXp) {
    const std::int64_t from = GetXpToNextLevel(level), to = GetXpToNextLevel(SaturatedSum(level, 1));
    // Level 1 runs from 100 to 492, so a total of 296 gives 196 / 392 = 0.5.
    return from == to ? 0.f : Clamp01(float(totalXp - from) / float(to - from));
}

void AddExperience(int amount) {
    GameDataHandle::SetXP(SaturatedSum(PlayerXp(), amount));
    GameDataHandle::Save();
    onXpUp(amount);
    GameUI::RefreshUI();
    CheckLevel();
}

void CheckLevel() {
    const int reached = CalculateLevel(PlayerXp());
    const int gained = reached - currentLevel();
    if (gained <= 0) return;
    // Set before the signal, so listeners see the new level and a nested check finds nothing left
    // to pay.
    SetCurrentLevel(reached);
    onLevelUp();
    GameDataHandle::SetMoney(SaturatedSum(GameDataHandle::Money(), gained * kMoneyPerLevel));
    SequenceEvent::CallDelay(Owner::Forever(), GameUI::RefreshUI, 1.f);
}

void UpdateLevel() {
    cachedLevel = CalculateLevel(PlayerXp());
}

void ResetExperience() {
    GameDataHandle::SetXP(0);
    GameDataHandle::Save();
    UpdateLevel();
    GameUI::RefreshUI();
}

}  // namespace KorvelStudios::LevelManager
