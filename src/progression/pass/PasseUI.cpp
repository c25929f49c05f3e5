/*
 * Shows the ladder as a list built afresh on each opening, one row per rung in ladder order, so a
 * row's index is its rung's index. Drawing and claiming apply the same test: not rung 0, reached,
 * and not yet marked as claimed. A tap arrives through the list's select signal, is checked again
 * against the profile, paid by the database, and followed by a redraw of this panel and the main
 * interface. Experience and claim marks are read anew on each redraw.
 */
#include "progression/pass/PasseUI.h"

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player_vehicles/garage/VehicleDatabase.h"
#include "progression/pass/PasseDatabase.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/Saturated.h"
#include "shell/ui/UIList.h"

using namespace engine;

namespace KorvelStudios::Game::Passe {
namespace {

std::string Label(const PasseDatabase::passeItem& item) {
    using Type = PasseDatabase::passeItem::RewardType;
    switch (item.rewardType) {
        case Type::money: return fmt::format("Dineiro {}", item.count);
        case Type::bonusXp: return fmt::format("Bonus de Xp {}", item.count);
        case Type::bonusMoney: return fmt::format("Bonus de Dinheiro {}", item.count);
        case Type::Car: {
            const auto* vehicle = VehicleDatabase::Find(item.key);
            // A uid the catalogue does not hold is shown as it is instead of a name.
            return fmt::format("Carro {}", vehicle ? vehicle->name : item.key);
        }
        case Type::None: break;
    }
    return {};
}

ui::Sprite Picture(const PasseDatabase::passeItem& item) {
    using Type = PasseDatabase::passeItem::RewardType;
    switch (item.rewardType) {
        case Type::money: return "payments";
        case Type::bonusXp: return "stars";
        case Type::bonusMoney: return "savings";
        case Type::Car: return "directions_car";
        case Type::None: break;
    }
    return "flag";
}

/// The first object of that name anywhere below.
Ref<SceneObject> Below(const Transform& under, std::string_view name) {
    // Depth first: a child's whole subtree is searched before its next sibling, so a deeply nested
    // match can win over a later direct child.
    for (int i = 0; i < under.ChildCount(); ++i) {
        Transform& child = under.Child(i);
        if (child.object().Name() == name) return child.object();
        if (const Ref<SceneObject> found = Below(child, name)) return found;
    }
    return {};
}

Ref<SceneObject> Part(UIListItem& row, std::string_view name) {
    return Below(row.transform(), name);
}

}  // namespace

void PasseUI::OnPanelCreate() {
    if (!Instance) Instance = this;
    list->onSelect.Connect(this, &PasseUI::Select);
    object().SetActive(false);
}

void PasseUI::Open() {
    UIPanel::Open();
    // Rows left from an earlier opening go first; otherwise the ladder would be listed twice and
    // the indices would no longer match the rungs.
    list->DestroyItems();
    if (const auto database = PasseDatabase::instance())
        for (const PasseDatabase::passeLevel& rung : database->passeLevels)
            list->AddItemList(Picture(rung.item), Label(rung.item), {});
    UpdateUI();
}

void PasseUI::Close() {
    UIPanel::Close();
    list->DestroyItems();
}

void PasseUI::UpdateUI() {
    const auto database = PasseDatabase::instance();
    if (!database) return;
    const int reached = PasseData::calcLevel();
    // The bar disappears once the last rung is reached: with 10 rungs, level 8 still shows it (9 <
    // 10) and level 9 does not.
    LevelsPercent->object().SetActive(reached + 1 < int(database->passeLevels.size()));
    LevelsPercent->SetValueWithoutNotify(PasseData::CurrentLevelPercent());
    currentLevel->SetText(std::to_string(reached + 1));
    for (const Ref<UIListItem>& row : list->items) {
        if (!row) continue;
        const int i = row->index;
        // At level 2 this holds for rows 1 and 2. Row 0 is the starting point and offers no
        // reward.
        const bool claimable = i != 0 && i < reached + 1;
        const bool picked = PasseData::GetItemState(i) == 1;
        if (const auto effect = Part(*row, "get_effect")) effect->SetActive(claimable && !picked);
        if (const auto done = Part(*row, "picked_bg")) done->SetActive(picked);
        // A claimed rung's icon is dimmed to 40% opacity; the else value restores it when the mark
        // is gone.
        if (const auto icon = Part(*row, "icon"))
            if (const auto image = icon->Get<ui::Image>()) image->SetColor(kWhite.WithAlpha(picked ? 0.4f : 1.f));
        if (const auto number = Part(*row, "number"))
            if (const auto text = number->Get<ui::Text>()) text->SetText(std::to_string(i + 1));
    }
}

void PasseUI::Select(int i) {
    const auto database = PasseDatabase::instance();
    // The ladder bound is needed besides the level test: with 10 rungs the level can be 10, so
    // index 10 would pass as reached and GetReward would throw on it. The claim mark keeps a
    // second tap from paying again.
    if (database && i != 0 && i < PasseData::calcLevel() + 1 && i < int(database->passeLevels.size()) &&
        PasseData::GetItemState(i) != 1)
        database->GetReward(i);
    UpdateUI();
    GameUI::RefreshUI();
}

void PasseUI::AddXP(int count) {
    // The sum is saturated, so a large count cannot wrap the total around. Rungs reached this way
    // still have to be claimed by hand.
    GameDataHandle::SetXP(SaturatedSum(GameDataHandle::XP(), count));
    GameDataHandle::Save();
    UpdateUI();
}

void PasseUI::ResetPass() {
    // Only the experience returns to 0. Claim marks stay in the profile, so rungs claimed before
    // do not pay again when reached anew.
    GameDataHandle::SetXP(0);
    GameDataHandle::Save();
    UpdateUI();
}

}  // namespace KorvelStudios::Game::Passe
