/*
 * Keeps one interstitial loaded and turns its events into the state that AdManager polls. Closing
 * or failing goes through Finish, which sets the result and loads a replacement.
 */
#include "shell/adverts/InterAd.h"

#include "kits/adverts/AdvertService.h"
#include "shell/adverts/AdManager.h"
#include "shell/network/ServiceSettings.h"

using namespace engine;

namespace KorvelStudios::InterAd {

namespace {

std::shared_ptr<kits::Advert> interstitialAd;

void Finish(InterAdState result) {
    state = result;
    Initialize();
}

void OnLoaded(std::shared_ptr<kits::Advert> advert, const std::string&) {
    if (!advert) return;
    interstitialAd = std::move(advert);
    interstitialAd->OnClosed.Connect(*interstitialAd, [] { Finish(InterAdState::Completed); });
    interstitialAd->OnFailed.Connect(*interstitialAd, [](const std::string&) { Finish(InterAdState::Error); });
}

}  // namespace

void Initialize() {
    if (!AdManager::PlatformHasAdverts()) return;
    interstitialAd.reset();
    kits::AdvertService::Current().Load(kits::AdvertKind::Interstitial, ServiceSettings::Current().interstitialAdUnit,
                                        OnLoaded);
}

void ShowAd() {
    state = InterAdState::None;
    if (!AdManager::PlatformHasAdverts()) return;
    // A failure reported inside Show resets interstitialAd through Finish; this copy keeps the
    // advert alive until Show returns.
    const std::shared_ptr<kits::Advert> advert = interstitialAd;
    // With nothing ready the request ends as Error, and Finish tries loading again.
    if (!advert || !advert->CanShow()) return Finish(InterAdState::Error);
    state = InterAdState::Showing;
    advert->Show({});
}

}  // namespace KorvelStudios::InterAd
