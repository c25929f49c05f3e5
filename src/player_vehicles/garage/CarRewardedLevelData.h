#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace KorvelStudios {

/// The vehicles given free at a level, or earlier for a number of rewarded adverts, registered as the asset
/// "CarRewardedLevelData". The player's records are "vehicle_rewards_level" → "CRL_" + uid → {"picked", "ad_watch"}.
class CarRewardedLevelData {
public:
    static constexpr const char* kAssetName = "CarRewardedLevelData";

    enum class VehicleRewardState { None, CanGet, Picked };

    struct VehicleReward {
        std::string uid;
        int levelToReward = 1;
        int countWatchADToGet = 0;  ///< 0: by level only

        std::string GetKey() const { return "CRL_" + uid; }
        VehicleRewardState State() const;
        /// Adds the vehicle to the garage, once.
        void PickUp() const;
        void OnWatchAd() const;
        int ADWatched() const;

    private:
        /// Empty when there is none, or it cannot be read.
        engine::Json Record() const;
    };

    std::vector<VehicleReward> vehicleRewards;  ///< in offer order

    /// Null when none is registered.
    static std::shared_ptr<CarRewardedLevelData> instance();
    /// The first reward that can be taken, else the last one taken, else -1.
    int GetVehicleCanGet() const;
};

}  // namespace KorvelStudios
