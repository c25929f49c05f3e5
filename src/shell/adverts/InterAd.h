#pragma once

#include "shell/adverts/AdState.h"

/// The loaded interstitial. Show it through AdManager.
namespace KorvelStudios::InterAd {

inline InterAdState state = InterAdState::None;

void Initialize();
void ShowAd();

}  // namespace KorvelStudios::InterAd
