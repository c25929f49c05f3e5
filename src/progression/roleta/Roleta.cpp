/*
 * Reads the wheel's slices, charges a coin for a started spin, and pays the slice it stops on.
 * Coins live in the profile when one is loaded and otherwise in a local counter, so the wheel can
 * also run without a profile; coins() and SetCoins hide the difference. A spin passes from the
 * button through the base wheel to OnSpinFinished, which pays first and then refreshes and opens
 * the win panel. The won index stays in selectedItem, which lets DoubleReward pay the same slice
 * again.
 */
#include "progression/roleta/Roleta.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/Burst.h"
#include "engine/ui/Font.h"
#include "progression/roleta/RoletaUI.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "shell/profile/Saturated.h"

using namespace engine;

namespace KorvelStudios {

std::vector<Roleta::Item> Roleta::ReadSlices(const DataNode& file) {
    const DataNode slices = file["slices"];
    std::vector<Item> items;
    bool canWin = false;
    for (const DataNode& slice : slices.Items()) {
        Item& item = items.emplace_back();
        item.key = slice["key"].Text();
        slice["key"].Require(item.key == "money" || item.key == "xp" || item.key == "roleta_coins" ||
                                 item.key == "bonus_money" || item.key == "bonus_xp" || item.key == "fuel",
                             "money, xp, roleta_coins, bonus_money, bonus_xp or fuel");
        item.amount = slice["amount"].Int(0, 1'000'000);
        item.text = slice["text"].Text();
        const std::string icon = slice["icon"].Text();
        slice["icon"].Require(ui::HasIcon(icon), "the name of an icon");
        item.icon = icon;
        item.chance = slice["chance"].Int(0, 1'000'000);
        item.color = slice["color"].As<Color>();
        // Single slices may have a chance of 0; the file is refused only when that holds for all
        // of them, or when there are none.
        canWin = canWin || item.chance > 0;
    }
    slices.Require(canWin, "at least one slice with a chance above 0");
    return items;
}

const std::vector<Roleta::Item>& Roleta::Slices() {
    static const std::vector<Item> slices = ReadSlices(DataFile::Load(kFileName));
    return slices;
}

bool Roleta::ProfileLoaded() {
    return bool(GameDataHandle::instance);
}

int Roleta::coins() const {
    return ProfileLoaded() ? GameDataHandle::RoletaCoins() : debug_coins;
}

void Roleta::SetCoins(int value) {
    if (ProfileLoaded()) {
        GameDataHandle::SetRoletaCoins(value);
    } else {
        debug_coins = value;
    }
}

void Roleta::Start() {
    SpinWheel::Start();
    if (!ProfileLoaded()) {
        debug_coins = kStartCoins;
    } else if (!GameData::player.Has("roleta_coins")) {
        GameDataHandle::SetRoletaCoins(kStartCoins);
    }
}

void Roleta::OnSpinButtonClick() {
    if (coins() <= 0) {
        Log::Info("moedas insuficientes");
    } else if (Spin()) {
        // Only a spin that started costs a coin; it is saved with the prize at the end.
        SetCoins(coins() - 1);
    }
    // Refreshed in all three cases, so the button and the coin count follow the wheel's state even
    // when no spin began.
    if (RoletaUI::instance) RoletaUI::instance->UpdateUI();
    GameUI::RefreshUI();
}

void Roleta::OnSpinFinished() {
    if (burst) burst->Play();
    if (const Ref<Transform> won = transform().Find(fmt::format("items/{}", selectedItem))) {
        // Reset first, so that an earlier pulse cut short cannot shift the base size. The two yoyo
        // loops then go from 1 to 1.1 and back.
        won->SetLocalScale(kOne);
        Tween::Scale(won, 1.1f, 0.2f).SetLoops(2, LoopType::Yoyo);
    }
    const Item& item = items.at(std::size_t(selectedItem));
    Log::Info("Parabens voce ganhou item id={} {} x{}", selectedItem, item.key, item.amount);
    // Paid before the panel refreshes, so that the coin count shown already includes a coin prize.
    GetReward();
    if (const Ref<RoletaUI> panel = RoletaUI::instance) {
        panel->UpdateUI();
        // The panel may be gone when the half second is over, so the captured reference is tested
        // again.
        Tween::Delay(panel->object(), 0.5f, [panel] {
            if (panel) panel->ShowPanelWon(true);
        });
    }
}

void Roleta::GetReward() {
    const Item& item = items.at(std::size_t(selectedItem));
    // Coins come before the profile check because SetCoins also works without one. The other
    // prizes are kept in the profile and are skipped when none is loaded.
    if (item.key == "roleta_coins") SetCoins(SaturatedSum(coins(), item.amount));
    if (!ProfileLoaded()) return;
    if (item.key == "money") GameMain::AddPlayerMoney(item.amount);
    // Written straight into the total, as the level system allows: the levels crossed are paid with the next gain.
    if (item.key == "xp") GameDataHandle::SetXP(SaturatedSum(GameDataHandle::XP(), item.amount));
    if (item.key == "bonus_money")
        GameDataHandle::SetBonusMoney(SaturatedSum(GameDataHandle::BonusMoney(), item.amount));
    if (item.key == "bonus_xp") GameDataHandle::SetBonusXp(SaturatedSum(GameDataHandle::BonusXp(), item.amount));
    GameMain::Save();
}

}  // namespace KorvelStudios
