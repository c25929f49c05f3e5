/*
 * Loads and validates the reward ladder, pays a rung's reward, and derives level and progress from
 * the profile's experience. Reading fails on bad data up front, so paying can rely on each rung's
 * type, count and car key. Levels are not stored: they come from experience divided by points per
 * level, while only the claim marks live in the profile. The payer does not check that a rung is
 * reached or unclaimed; that is up to its caller.
 */
#include "progression/pass/PasseDatabase.h"

#include <cmath>

#include "engine/core/Assets.h"
#include "player_vehicles/garage/VehicleDatabase.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/Saturated.h"

using namespace engine;

namespace KorvelStudios::Game::Passe {

namespace {

std::string ItemKey(int level) {
    return "item_" + std::to_string(level);
}

int Rungs() {
    const auto database = PasseDatabase::instance();
    return database ? int(database->passeLevels.size()) : 0;
}

// Used as a divisor below, so a missing asset gives 1 rather than 0.
int XpPerLevel() {
    const auto database = PasseDatabase::instance();
    return database ? database->xpPerLevel : 1;
}

}  // namespace

std::shared_ptr<PasseDatabase> PasseDatabase::instance() {
    return Assets::Find<PasseDatabase>(kAssetName);
}

PasseDatabase PasseDatabase::Read(const DataNode& file) {
    using Type = passeItem::RewardType;
    PasseDatabase database;
    database.xpPerLevel = file["xpPerLevel"].Int(1, 1'000'000'000);
    const DataNode rungs = file["levels"];
    for (const DataNode& rung : rungs.Items()) {
        passeItem& item = database.passeLevels.emplace_back().item;
        item.rewardType = rung["rewardType"].Enum<Type>({{"money", Type::money},
                                                         {"bonusXp", Type::bonusXp},
                                                         {"bonusMoney", Type::bonusMoney},
                                                         {"Car", Type::Car},
                                                         {"None", Type::None}});
        if (rung.Has("count")) item.count = rung["count"].Int(0, 1'000'000);
        // Only a car needs a key; for other types it stays empty and is not looked up.
        if (item.rewardType != Type::Car) continue;
        rung.Read("key", item.key);
        rung["key"].Require(VehicleDatabase::Find(item.key) != nullptr, "the uid of a vehicle in the catalogue");
    }
    rungs.Require(!database.passeLevels.empty(), "at least one rung");
    return database;
}

const PasseDatabase& PasseDatabase::Shipped() {
    static const PasseDatabase database = Read(DataFile::Load(kFileName));
    return database;
}

void PasseDatabase::GetReward(int level) const {
    using Type = passeItem::RewardType;
    // A level outside the ladder throws here, before anything is paid or marked.
    const passeItem& item = passeLevels.at(std::size_t(level)).item;
    switch (item.rewardType) {
        case Type::money:
            // Straight into the money, as the pass has always paid: not booked as profit.
            GameDataHandle::SetMoney(SaturatedSum(GameDataHandle::Money(), item.count));
            break;
        case Type::bonusXp: GameDataHandle::SetBonusXp(SaturatedSum(GameDataHandle::BonusXp(), item.count)); break;
        case Type::bonusMoney:
            GameDataHandle::SetBonusMoney(SaturatedSum(GameDataHandle::BonusMoney(), item.count));
            break;
        case Type::Car: VehicleManager::AddNewVehicleToData(item.key); break;
        case Type::None: break;
    }
    // Reward type None is marked as well. The save comes last so that it covers both the payment
    // and the mark.
    PasseData::SetItemState(level, 1);
    GameDataHandle::Save();
}

namespace PasseData {

int calcLevel() {
    // With 400 points per level, 1000 points give 2.5 and so level 2. The upper limit is the
    // number of rungs, one past the last index: a ladder of 10 gives 10 from 4000 points on.
    const float level = std::floor(float(GameDataHandle::XP()) / float(XpPerLevel()));
    return int(std::clamp(level, 0.f, float(Rungs())));
}

float CurrentLevelPercent() {
    const int per = XpPerLevel();
    // The remainder within the level: 1000 points at 400 per level leave 200, so 0.5.
    return float(GameDataHandle::XP() % per) / float(per);
}

float totalPercent() {
    // An empty ladder counts as one rung to keep the divisor above 0. Experience beyond the last
    // rung gives more than 1.
    return float(GameDataHandle::XP()) / float(std::max(Rungs(), 1) * XpPerLevel());
}

int GetItemState(int level) {
    const Json state = GameData::player["passe"][ItemKey(level)];
    return state.IsNumber() ? state.AsInt() : 0;
}

void SetItemState(int level, int state) {
    // Changes the profile in memory only; GetReward saves afterwards.
    GameData::player["passe"].AsObject().Set(ItemKey(level), state);
}

}  // namespace PasseData

}  // namespace KorvelStudios::Game::Passe
