#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "shell/adverts/AdState.h"

namespace KorvelStudios {

/// Shows adverts, and holds the game and its interface still meanwhile.
class AdManager : public engine::Component {
public:
    using Callback = std::function<void(AdState)>;

    static inline engine::Ref<AdManager> instance;
    /// From a request until its report.
    static inline bool isAdRunning = false;

    /// The callback hears once how the advert ended, unless its owner is gone. A request made while an advert of the
    /// same kind is on screen is dropped, callback and all.
    static void ShowRewardAd(engine::Owner owner, Callback callback);
    static void ShowInterAd(engine::Owner owner, Callback callback);
    static bool IsShowingAd();

    /// Adverts exist on phones and in the editor.
    static bool PlatformHasAdverts();

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace KorvelStudios
