/*
 * Takes a money change through booking, storing, saving and display, in that order.
 */
#include "shell/profile/GameMain.h"

#include "shell/Hooks.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/Saturated.h"
#include "shell/ui/UISFX.h"

using namespace engine;

namespace KorvelStudios::GameMain {

int PlayerMoney() {
    return GameDataHandle::Money();
}

void SetPlayerMoney(int value) {
    // Needs 64 bits, since two ints can lie further apart than an int holds: 2,000,000,000 less
    // -2,000,000,000 is 4,000,000,000, which is booked as 2,147,483,647.
    const std::int64_t change = std::int64_t(value) - PlayerMoney();
    if (change < 0) {
        UISFX::PlayMoneyCash();
        ShellHooks::BookSpending(Saturated(-change));
    }
    if (change > 0) ShellHooks::BookProfit(Saturated(change));
    GameDataHandle::SetMoney(value);
    Save();
    GameUI::OnMoneyUpdate();
}

void AddPlayerMoney(int amount) {
    SetPlayerMoney(SaturatedSum(PlayerMoney(), amount));
}

void Save() {
    ShellHooks::RecordPlayerPoses();
    // A failed save skips RefreshUI, but OnMoneyUpdate in SetPlayerMoney still runs.
    if (GameDataHandle::Save()) GameUI::RefreshUI();
}

}  // namespace KorvelStudios::GameMain
