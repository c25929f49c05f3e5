#pragma once

#include <cstdint>
#include <string>

/// Submits scores to the account's leaderboards. Signed out, it does nothing.
namespace KorvelStudios::SocialRanking {

void SendScore(const std::string& rankingID, std::int64_t score);
/// What the platform's leaderboards count time in.
float TimeUnitsPerSecond();
void SendScoreTime(const std::string& rankingID, float seconds);

}  // namespace KorvelStudios::SocialRanking
