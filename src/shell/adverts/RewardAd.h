#pragma once

#include "shell/adverts/AdState.h"

/// The loaded rewarded advert. Show it through AdManager.
namespace KorvelStudios::RewardAd {

inline RewardAdState state = RewardAdState::None;

/// Ask before offering the player an advert.
bool CanShow();

void InitializeReward();
void ShowAd();

}  // namespace KorvelStudios::RewardAd
