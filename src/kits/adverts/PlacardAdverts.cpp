/*
 * Makes adverts out of the game's own templates. The kind picks the template, and the unit only
 * shows up in ResponseInfo. Showing an advert instantiates its placard and passes the placard's
 * closing on as the advert's own.
 */
#include "kits/adverts/PlacardAdverts.h"

#include "engine/core/Scene.h"
#include "kits/adverts/AdvertPlacard.h"

using namespace engine;

namespace kits {

namespace {

class PlacardAdvert final : public Advert {
public:
    PlacardAdvert(Template look, std::string unit) : look_(std::move(look)), unit_(std::move(unit)) {}

    bool CanShow() const override { return !shown_; }
    std::string ResponseInfo() const override { return "placard for " + unit_; }

    void Show(std::function<void(int)> rewarded) override {
        // Marked before the placard is made, so a second call raises OnFailed and makes nothing.
        if (std::exchange(shown_, true)) return OnFailed("it was shown before");
        SceneObject& placard = look_.Instantiate();
        Scenes::MakePersistent(placard);
        placard.GetInChildren<AdvertPlacard>()->OnClosed.Connect(this, [this, rewarded](bool watched) {
            // Closing early earns nothing, but OnClosed still follows.
            if (watched && rewarded) rewarded(1);
            OnClosed();
        });
    }

private:
    Template look_;
    std::string unit_;
    bool shown_ = false;
};

}  // namespace

std::shared_ptr<Advert> PlacardAdverts::Fetch(AdvertKind kind, const std::string& unit) {
    return std::make_shared<PlacardAdvert>(kind == AdvertKind::Rewarded ? rewarded_ : interstitial_, unit);
}

}  // namespace kits
