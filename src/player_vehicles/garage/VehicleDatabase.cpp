/*
 * Looks vehicles up in the registered catalogue and keeps each one's advert count in the player's
 * profile, under "vehicle_unlocked_byAd" and then the uid. Items are handed out as pointers into
 * the catalogue's own list, so they hold only while that catalogue lives and its list is not
 * changed.
 */
#include "player_vehicles/garage/VehicleDatabase.h"

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "player_vehicles/garage/ProfileRecords.h"
#include "shell/profile/GameData.h"

namespace KorvelStudios {

namespace {

constexpr const char* kAdvertUnlocks = "vehicle_unlocked_byAd";

}  // namespace

int VehicleDatabase::VehicleItem::playerWatchedAdCount() const {
    using namespace ProfileRecords;
    return Count(Record(Record(GameData::player, kAdvertUnlocks, "player"), uid, kAdvertUnlocks), "adcount",
                 fmt::format("{}.{}", kAdvertUnlocks, uid));
}

void VehicleDatabase::VehicleItem::SetPlayerWatchedAdCount(int count) const {
    using namespace ProfileRecords;
    // Creates both levels of the record when they are missing. Nothing is saved here, so the
    // caller has to do that.
    Writable(Writable(GameData::player, kAdvertUnlocks), uid).Set("adcount", count);
}

std::shared_ptr<VehicleDatabase> VehicleDatabase::instance() {
    return engine::Assets::Find<VehicleDatabase>(kAssetName);
}

const VehicleDatabase::VehicleItem* VehicleDatabase::Find(std::string_view uid) {
    const auto catalogue = instance();
    return catalogue ? catalogue->GetData(uid) : nullptr;
}

const VehicleDatabase::VehicleItem* VehicleDatabase::GetData(std::string_view reference) const {
    // Goes through the list in order; if two items share a uid, the first one is found.
    const auto item = std::ranges::find(vehicles, reference, &VehicleItem::uid);
    return item == vehicles.end() ? nullptr : &*item;
}

std::vector<const VehicleDatabase::VehicleItem*> VehicleDatabase::GetVehicleShopList() const {
    std::vector<const VehicleItem*> list;
    for (const VehicleItem& item : vehicles)
        if (item.canShowOnStore) list.push_back(&item);
    return list;
}

}  // namespace KorvelStudios
