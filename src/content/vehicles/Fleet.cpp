/*
 * Turns the vehicle data into the assets that the garage code looks up by name. RegisterFleet
 * fills the catalogue with one entry per design, registers it, then checks the level rewards
 * against it, and last builds the list of body part sets. Each asset is registered as a function
 * that returns a copy of what was read here.
 */
#include "content/vehicles/Fleet.h"

#include "content/vehicles/TrafficModels.h"
#include "content/vehicles/VehicleDesign.h"
#include "content/vehicles/VehicleTemplate.h"
#include "content/vehicles/WorkshopCatalogue.h"
#include "engine/data/DataFile.h"
#include "player_vehicles/customs/VehicleCustomsDatabase.h"
#include "player_vehicles/garage/CarRewardedLevelData.h"
#include "player_vehicles/garage/VehicleDatabase.h"

namespace content {

using namespace engine;
using KorvelStudios::CarRewardedLevelData;
using KorvelStudios::VehicleDatabase;
using KorvelStudios::Vehicles::Customs::VehicleCustomsDatabase;

namespace {

void RegisterLevelRewards(const VehicleDatabase& catalogue) {
    const CarRewardedLevelData rewards = ReadLevelRewards(DataFile::Load("vehicles/level_rewards.json"), catalogue);
    // Captured by value, because the local rewards are gone by the time the asset is asked for.
    Assets::Register<CarRewardedLevelData>(CarRewardedLevelData::kAssetName, [rewards] { return rewards; });
}

}  // namespace

CarRewardedLevelData ReadLevelRewards(const DataNode& file, const VehicleDatabase& catalogue) {
    const DataNode list = file["rewards"];
    CarRewardedLevelData rewards;
    for (const DataNode& node : list.Items()) {
        CarRewardedLevelData::VehicleReward reward;
        node.Read("uid", reward.uid);
        // The uid must be read first, as it is looked up in the catalogue here. The text says what
        // was expected.
        node["uid"].Require(catalogue.GetData(reward.uid) != nullptr, "the uid of a vehicle of vehicles/fleet.json");
        reward.levelToReward = node["level"].Int(1, 1000);
        // Without this entry the reward keeps the default count of its type.
        if (node.Has("adverts")) reward.countWatchADToGet = node["adverts"].Int(0, 1000);
        rewards.vehicleRewards.push_back(reward);
    }
    list.Require(!rewards.vehicleRewards.empty(), "at least one reward");
    return rewards;
}

void RegisterFleet() {
    VehicleDatabase catalogue;
    for (const VehicleDesign& design : FleetDesigns()) {
        catalogue.vehicles.push_back({.name = design.name,
                                      .uid = design.uid,
                                      .price = design.price,
                                      .vehicleTemplate = VehicleTemplate(design),
                                      .canShowOnStore = design.canShowOnStore,
                                      .canUnlockWithAd = design.canUnlockWithAd,
                                      .canAlugar = design.canAlugar,
                                      .vehicleTaskReward = design.task});
    }
    // Copies the catalogue as it stands, so every vehicle has to be in it by now.
    Assets::Register<VehicleDatabase>(VehicleDatabase::kAssetName, [catalogue] { return catalogue; });
    // Has to follow the loop: with an empty catalogue no reward would find its uid.
    RegisterLevelRewards(catalogue);

    // Starts with its one group in place, which is what lets the loop below use front().
    VehicleCustomsDatabase keys{{{.name = "Carroceria"}}};
    for (const WorkshopCatalogue::PartSet& set : WorkshopCatalogue::Shared().partSets)
        keys.customsKeys.front().keys.push_back({set.name, set.key});
    Assets::Register<VehicleCustomsDatabase>(VehicleCustomsDatabase::kAssetName, [keys] { return keys; });

    // Read now, so that a bad colour stops start-up.
    TrafficPaints();
}

}  // namespace content
