/*
 * Works out which vehicle rewards the player may take and records the outcome in the profile.
 * State is computed afresh on each call from the current level, the advert count and the "picked"
 * flag, so nothing here has to be kept in step. PickUp and OnWatchAd are the writers, and both end
 * with a save.
 */
#include "player_vehicles/garage/CarRewardedLevelData.h"

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "player_vehicles/garage/ProfileRecords.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameMain.h"
#include "shell/profile/LevelManager.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr const char* kRecords = "vehicle_rewards_level";

}  // namespace

std::shared_ptr<CarRewardedLevelData> CarRewardedLevelData::instance() {
    return Assets::Find<CarRewardedLevelData>(kAssetName);
}

Json CarRewardedLevelData::VehicleReward::Record() const {
    return ProfileRecords::Record(ProfileRecords::Record(GameData::player, kRecords, "player"), GetKey(), kRecords);
}

int CarRewardedLevelData::VehicleReward::ADWatched() const {
    return ProfileRecords::Count(Record(), "ad_watch", fmt::format("{}.{}", kRecords, GetKey()));
}

CarRewardedLevelData::VehicleRewardState CarRewardedLevelData::VehicleReward::State() const {
    const Json record = Record();
    // Without the test for more than 0, a level-only reward would open at once, since 0 adverts
    // watched already meets a count of 0. With a count of 3, the third advert opens the reward at
    // whatever level the player is.
    const bool byAds = countWatchADToGet > 0 && ADWatched() >= countWatchADToGet;
    if (LevelManager::currentLevel() < levelToReward && !byAds) return VehicleRewardState::None;
    if (!record.Exists()) Log::Error("Erro vehicle_data is null");
    const bool picked = ProfileRecords::Flag(record, "picked", fmt::format("{}.{}", kRecords, GetKey()));
    return picked ? VehicleRewardState::Picked : VehicleRewardState::CanGet;
}

void CarRewardedLevelData::VehicleReward::PickUp() const {
    // Makes a second call harmless: once "picked" is stored, State gives Picked and no further
    // vehicle is added.
    if (State() != VehicleRewardState::CanGet) return;
    ProfileRecords::Writable(ProfileRecords::Writable(GameData::player, kRecords), GetKey()).Set("picked", true);
    VehicleManager::AddNewVehicleToData(uid);
    GameMain::Save();
}

void CarRewardedLevelData::VehicleReward::OnWatchAd() const {
    const int watched = ADWatched() + 1;
    ProfileRecords::Writable(ProfileRecords::Writable(GameData::player, kRecords), GetKey()).Set("ad_watch", watched);
    GameMain::Save();
}

// States Picked, None, CanGet give 2; Picked, Picked, None give 1; None throughout gives -1, which
// callers must handle before using it as an index.
int CarRewardedLevelData::GetVehicleCanGet() const {
    int lastPicked = -1;
    for (int index = 0; index < int(vehicleRewards.size()); ++index) {
        const VehicleRewardState state = vehicleRewards[std::size_t(index)].State();
        if (state == VehicleRewardState::CanGet) return index;
        if (state == VehicleRewardState::Picked) lastPicked = index;
    }
    return lastPicked;
}

}  // namespace KorvelStudios
