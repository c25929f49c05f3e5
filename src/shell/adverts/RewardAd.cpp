/*
 * Keeps one rewarded advert loaded and records how each showing ends. The reward callback sets
 * Completed, and closing or failing then loads the next advert. AdManager polls the state and
 * reports whatever replaces Showing.
 */
#include "shell/adverts/RewardAd.h"

#include "engine/core/Log.h"
#include "kits/adverts/AdvertService.h"
#include "shell/adverts/AdManager.h"
#include "shell/network/ServiceSettings.h"

using namespace engine;

namespace KorvelStudios::RewardAd {

namespace {

std::shared_ptr<kits::Advert> rewardedAd;

void OnClosed() {
    Log::Info("Rewarded Ad full screen content closed.");
    // A reward already earned has set Completed, which closing must not undo; still Showing means
    // the player left early.
    if (state == RewardAdState::Showing) state = RewardAdState::Canceled;
    InitializeReward();
}

void OnFailed(const std::string& error) {
    Log::Error("Rewarded ad failed to open full screen content with error : {}", error);
    InitializeReward();
    state = RewardAdState::Error;
}

void OnLoaded(std::shared_ptr<kits::Advert> advert, const std::string& error) {
    // rewardedAd stays empty after a failed load, so CanShow is false.
    if (!advert) return Log::Error("Rewarded ad failed to load an ad with error : {}", error);
    Log::Info("Rewarded ad loaded with response : {}", advert->ResponseInfo());
    rewardedAd = std::move(advert);
    rewardedAd->OnClosed.Connect(*rewardedAd, OnClosed);
    rewardedAd->OnFailed.Connect(*rewardedAd, OnFailed);
}

}  // namespace

bool CanShow() {
    return rewardedAd && rewardedAd->CanShow();
}

void InitializeReward() {
    if (!AdManager::PlatformHasAdverts()) return;
    rewardedAd.reset();
    Log::Info("Loading the rewarded ad.");
    kits::AdvertService::Current().Load(kits::AdvertKind::Rewarded, ServiceSettings::Current().rewardedAdUnit,
                                        OnLoaded);
}

void ShowAd() {
    state = RewardAdState::None;
    // With no advert ready the state stays None, which AdManager reports without waiting for a
    // showing.
    if (!AdManager::PlatformHasAdverts() || !CanShow()) return;
    state = RewardAdState::Showing;
    // Held here, because an advert that fails at once is replaced before Show returns.
    const std::shared_ptr<kits::Advert> advert = rewardedAd;
    advert->Show([](int amount) {
        if (amount > 0) state = RewardAdState::Completed;
    });
}

}  // namespace KorvelStudios::RewardAd
