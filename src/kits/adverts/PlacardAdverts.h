#pragma once

#include "engine/core/Template.h"
#include "kits/adverts/AdvertService.h"

namespace kits {

/// Adverts that need no network: the game's own placards.
class PlacardAdverts final : public AdvertService {
public:
    /// Each template makes a canvas of its own, with an AdvertPlacard on it or below it.
    PlacardAdverts(engine::Template rewarded, engine::Template interstitial)
        : rewarded_(std::move(rewarded)), interstitial_(std::move(interstitial)) {}

private:
    std::string Status() const override { return "local placards are ready"; }
    std::shared_ptr<Advert> Fetch(AdvertKind kind, const std::string& unit) override;

    engine::Template rewarded_, interstitial_;
};

}  // namespace kits
