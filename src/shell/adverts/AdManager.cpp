/*
 * Runs a request for either kind of advert from start to report. Request queues the callback and
 * starts ShowAndReport on the instance, which holds the game, shows the advert and waits for
 * RewardAd or InterAd to move their state off Showing. The callbacks then get that final state and
 * the game is released.
 */
#include "shell/adverts/AdManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "kits/adverts/AdvertService.h"
#include "shell/Persistent.h"
#include "shell/adverts/InterAd.h"
#include "shell/adverts/RewardAd.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/menu/GameUI.h"

using namespace engine;

namespace KorvelStudios {

namespace {

/// One kind of advert, and those who wait to hear how it ends.
struct Channel {
    // A reference to the kind's own state, which its advert events write and ShowAndReport polls.
    AdState& state;
    void (*show)();
    std::vector<std::pair<Owner, AdManager::Callback>> waiting;
};

Channel rewarded{RewardAd::state, RewardAd::ShowAd};
Channel interstitial{InterAd::state, InterAd::ShowAd};

void HoldGame(bool held) {
    AdManager::isAdRunning = held;
    PauseGameManager::UpdatePaused();
    if (GameUI::Instance) GameUI::Instance->SetRaycastEnabled(!held);
}

Routine ShowAndReport(Channel& channel) {
    HoldGame(true);
    try {
        channel.show();
    } catch (const std::exception& error) {
        Log::Error("The advert could not be shown: {}", error.what());
        // Ends the wait below, so that the callbacks still hear a result and the game is released.
        channel.state = AdState::Error;
    }
    co_await RealSeconds(0.2f);
    while (channel.state == AdState::Showing) co_await NextFrame();
    co_await RealSeconds(0.1f);

    const AdState result = channel.state;
    // The list is emptied before the first call, so a callback that requests another advert does
    // not change the list being walked.
    for (const auto& [owner, callback] : std::exchange(channel.waiting, {})) {
        if (owner.Alive()) Faults::Guard("an advert's callback", owner, [&] { callback(result); });
    }
    HoldGame(false);
}

void Request(Channel& channel, Owner owner, AdManager::Callback callback) {
    // Looks at this kind only; the other kind may be showing.
    if (channel.state == AdState::Showing) return;
    if (callback) channel.waiting.emplace_back(owner, std::move(callback));
    AdManager::instance->Run(ShowAndReport(channel));
}

}  // namespace

void AdManager::OnCreate() {
    KeepFirstInstance(instance, *this);
}

void AdManager::Start() {
    // Both kinds start loading once the service has answered.
    kits::AdvertService::Current().Initialize([](const std::string& status) {
        Log::Debug("Adverts: {}", status);
        RewardAd::InitializeReward();
        InterAd::Initialize();
    });
}

void AdManager::ShowRewardAd(Owner owner, Callback callback) {
    Request(rewarded, owner, std::move(callback));
}

void AdManager::ShowInterAd(Owner owner, Callback callback) {
    Request(interstitial, owner, std::move(callback));
}

bool AdManager::IsShowingAd() {
    return RewardAd::state == AdState::Showing || InterAd::state == AdState::Showing;
}

bool AdManager::PlatformHasAdverts() {
    return Device::IsMobile() || Device::IsEditor();
}

}  // namespace KorvelStudios
