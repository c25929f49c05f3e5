#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "player_vehicles/garage/VehicleTaskReward.h"

namespace KorvelStudios {

/// The catalogue of every vehicle in the game, registered as the asset "VehicleDatabase".
class VehicleDatabase {
public:
    static constexpr const char* kAssetName = "VehicleDatabase";

    struct VehicleItem {
        std::string name;  ///< shown to the player, and the start of every save key made for this vehicle
        std::string uid;
        int price = 0;
        engine::Template vehicleTemplate;  ///< the drivable car, with a VehicleData on its root
        bool canShowOnStore = true;
        bool canUnlockWithAd = false;
        bool canAlugar = false;
        std::optional<VehicleTaskReward> vehicleTaskReward;  ///< the task that lets the player claim it

        /// Rewarded adverts watched toward unlocking this vehicle, kept in the profile. A damaged count reads as 0.
        int playerWatchedAdCount() const;
        void SetPlayerWatchedAdCount(int count) const;
    };

    std::vector<VehicleItem> vehicles;  ///< in the shop's order

    /// Null when no catalogue is registered.
    static std::shared_ptr<VehicleDatabase> instance();
    /// GetData of the registered catalogue, if there is one.
    static const VehicleItem* Find(std::string_view uid);

    /// Null for an unknown uid.
    const VehicleItem* GetData(std::string_view reference) const;
    std::vector<const VehicleItem*> GetVehicleShopList() const;
};

}  // namespace KorvelStudios
