#pragma once

namespace KorvelStudios {

/// Grant a reward only on Completed.
enum class AdState { None, Loading, Showing, Canceled, Error, Completed };
using RewardAdState = AdState;
using InterAdState = AdState;

}  // namespace KorvelStudios
