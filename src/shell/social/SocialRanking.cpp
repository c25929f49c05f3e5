/*
 * Passes scores to the account service when it is available and the player is signed in. Times are
 * first converted to the platform's unit, then take the same path; the outcome is only logged.
 */
#include "shell/social/SocialRanking.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "kits/account/AccountService.h"
#include "shell/social/SocialGame.h"

using namespace engine;

namespace KorvelStudios::SocialRanking {

void SendScore(const std::string& rankingID, std::int64_t score) {
    kits::AccountService& account = kits::AccountService::Current();
    if (!account.IsAvailable() || !SocialGame::IsAuth()) return;
    account.ReportScore(rankingID, score, [](const std::string& error) {
        if (error.empty()) {
            Log::Info("Request to submit score finished successfully.");
        } else {
            Log::Warning("Request to submit score failed with error: {}", error);
        }
    });
}

float TimeUnitsPerSecond() {
    return Device::IsAndroid() ? 1000.f : Device::IsIPhone() ? 100.f : 1.f;
}

void SendScoreTime(const std::string& rankingID, float seconds) {
    // The cast drops any remaining fraction: 12.5 seconds become 12500 on Android, 1250 on iPhone
    // and 12 elsewhere.
    SendScore(rankingID, std::int64_t(seconds * TimeUnitsPerSecond()));
}

}  // namespace KorvelStudios::SocialRanking
