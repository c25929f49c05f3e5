#pragma once

#include "engine/data/DataFile.h"
#include "player_vehicles/garage/CarRewardedLevelData.h"
#include "player_vehicles/garage/VehicleDatabase.h"

namespace content {

/// The free cars of vehicles/level_rewards.json. Each names a vehicle of the catalogue.
KorvelStudios::CarRewardedLevelData ReadLevelRewards(const engine::DataNode& file,
                                                     const KorvelStudios::VehicleDatabase& catalogue);

/// Reads assets/vehicles/ and registers "VehicleDatabase" with a template for each vehicle, and
/// "VehicleCustomsDatabase".
void RegisterFleet();

}  // namespace content
