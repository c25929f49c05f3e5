/*
 * Gives the rest of the garage code an indexed view of the stored vehicles. Indices count only the
 * usable entries and are worked out anew on each call, whereas the selection is stored as a key
 * and so survives removals.
 */
#include "player_vehicles/garage/VehicleDataManager.h"

#include "player_vehicles/garage/VehicleDatabase.h"
#include "shell/profile/GameData.h"

namespace KorvelStudios::VehicleDataManager {

using namespace engine;

namespace {

bool IsUsable(const Json& entry) {
    return VehicleDatabase::Find(entry["uid"].AsText()) != nullptr;
}

/// Keys and entries, in garage order.
std::vector<std::pair<std::string, Json>> UsableEntries() {
    // With entries A, B and C stored and B's uid unknown, index 1 is C. Removing an entry moves
    // the later ones down, so an index must not be kept across a removal.
    auto entries = dataVehicles().Members();
    std::erase_if(entries, [](const auto& entry) { return !IsUsable(entry.second); });
    return entries;
}

std::string SelectedKey() {
    return dataGarage()["selected"].AsText();
}

}  // namespace

Json dataGarage() {
    return GameData::garage;
}

Json dataVehicles() {
    return dataGarage()["vehicles"].AsObject();
}

int vehicleCount() {
    return int(UsableEntries().size());
}

bool hasPlayerSelectedVehicle() {
    const std::string key = SelectedKey();
    return !key.empty() && IsUsable(dataVehicles()[key]);
}

std::optional<Json> GetVehicleSavedData(int index) {
    const auto entries = UsableEntries();
    if (index < 0 || index >= std::ssize(entries)) return std::nullopt;
    return entries[index].second;
}

std::optional<Json> GetVehicleSavedData(int index, std::string& key_save, std::string& uid) {
    const std::optional<Json> entry = GetVehicleSavedData(index);
    key_save = entry ? (*entry)["key_save"].AsText() : "";
    uid = entry ? (*entry)["uid"].AsText() : "";
    return entry;
}

// A stored selection that is no longer usable also falls back to the first vehicle. The result is
// empty only when the garage has no usable entry.
std::optional<Json> GetSelectedVehicleDataSaved() {
    if (hasPlayerSelectedVehicle()) return dataVehicles()[SelectedKey()];
    return GetVehicleSavedData(0);
}

void RemoveVehicleFromData(std::string_view key) {
    dataVehicles().Remove(key);
}

void SetPlayerSelectedVehicle(int index) {
    const auto entries = UsableEntries();
    // The key it is stored under, which is its "key_save" unless the save was damaged.
    if (index >= 0 && index < std::ssize(entries)) dataGarage().Set("selected", entries[index].first);
}

}  // namespace KorvelStudios::VehicleDataManager
