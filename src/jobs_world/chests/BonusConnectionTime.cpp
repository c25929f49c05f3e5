/*
 * Runs one endless routine that waits, checks that the player is playing, and pays a bonus that
 * grows with each payment. Pay keeps the step in combo, which enabling again does not reset.
 */
#include "jobs_world/chests/BonusConnectionTime.h"

#include <fmt/format.h>

#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/tablet/GameplayTabletApps.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/GameplayUI.h"
#include "shell/network/InternetStatus.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/NotificationBannerManager.h"

using namespace engine;

namespace KorvelStudios {

void BonusConnectionTime::OnEnable() {
    // Each enabling starts the wait afresh.
    StopAllRoutines();
    Run(Bonus());
}

bool BonusConnectionTime::IsPlaying() {
    const bool hud = GameUI::Instance && GameUI::Instance->gameplay && GameUI::Instance->gameplay->isShowing();
    if (!hud && !GameplayTabletApps::IsShowing()) return false;
    if (PauseGameManager::isGamePaused()) return false;
    return !(JobsManager::Instance && JobsManager::IsWorking());
}

Routine BonusConnectionTime::Bonus() {
    co_await RealSeconds(timeDelay);
    for (;;) {
        // Looked at only when the wait is over. If the player is not playing just then, the bonus
        // stays due and is tried again about every second.
        if (IsPlaying()) {
            Pay();
            co_await RealSeconds(timeDelay);
        } else {
            co_await RealSeconds(1.f);
        }
        co_await NextFrame();
    }
}

void BonusConnectionTime::Pay() {
    if (!InternetStatus::IsConnected()) {
        // Nothing is paid, yet the caller still waits the full delay before the next try.
        combo = 1;
        return;
    }
    const int amount = combo * kStep;
    GameMain::AddPlayerMoney(amount);
    NotificationBannerManager::Notificate(fmt::format("[Bonus] Você recebeu +${} por estar conectado", amount), {},
                                          "wifi");
    // Raised after paying, so the payments run 100, 200, 300, 400, 500 and then stay at 500.
    combo = std::min(combo + 1, kMostCombo);
}

}  // namespace KorvelStudios
