#pragma once

#include <list>
#include <string>

#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class MainMenu : public UIPanel {
public:
    static inline engine::Ref<MainMenu> Instance;

    engine::Ref<engine::ui::Text> version;
    std::string gameplayScene;

    void Open() override;
    void OpenWithoutReload();
    /// Takes the top bar and the daily rewards with it.
    void CloseMenu();
    /// Shows the profile as it now is; one without a name is asked for it first.
    void OnLoadGame();

    void StartGame();
    void GoToGarage();
    void OpenLojaDeRoupas();
    void OpenVehicleRewardsLevel();
    /// The back key: the stored back action, or else, on a desktop, where no system button leaves the game, the
    /// question whether to quit.
    void BackKey();

private:
    /// Each element owns one subscription: every Open adds one, and every way out of the menu ends one.
    using Subscriptions = std::list<engine::Tracked>;

    static void EndOne(Subscriptions& subscriptions);
    static engine::Routine WatchRental();

    Subscriptions toProfile_, toRental_;
};

}  // namespace KorvelStudios
