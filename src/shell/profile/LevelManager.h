#pragma once

#include <string>

#include "engine/core/Signal.h"

/// The player's level is a function of the total experience. Every level gained pays money.
namespace KorvelStudios::LevelManager {

inline constexpr float baseXP = 100.f;
inline constexpr float exponent = 2.3f;
inline constexpr int kMoneyPerLevel = 500;

/// With the amount, after it was added and saved and before the level is checked.
inline engine::Signal<int> onXpUp;
inline engine::Signal<> onLevelUp;

/// The level last accepted, which lags behind experience that was written directly.
int currentLevel();
void SetCurrentLevel(int level);
int PlayerXp();
std::string CurrentLevelString();
float CurrentLevelPercent();

/// The total at which `level` begins. It is rounded down, so that very total is mostly still the level before.
int GetXpToNextLevel(int level);
int CalculateLevel(int totalXP);
/// 0..1
float GetPercentageLevel(int level, int totalXp);

void AddExperience(int amount);
/// Accepts, and pays for, the levels gained.
void CheckLevel();
/// Takes the level of the saved total without paying.
void UpdateLevel();
void ResetExperience();

}  // namespace KorvelStudios::LevelManager
