#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

/// The garage inside the profile. Nothing here saves: whoever changes the garage calls GameMain::Save.
///
/// An entry whose uid is not in the catalogue (a damaged or foreign save) stays stored but is passed over: it is not
/// counted, has no index and cannot be selected.
namespace KorvelStudios::VehicleDataManager {

engine::Json dataGarage();
/// Save key to entry, in garage order.
engine::Json dataVehicles();
int vehicleCount();
/// Whether "selected" names a usable entry.
bool hasPlayerSelectedVehicle();

std::optional<engine::Json> GetVehicleSavedData(int index);
/// Both texts are emptied for a bad index.
std::optional<engine::Json> GetVehicleSavedData(int index, std::string& key_save, std::string& uid);
/// Without a selection the first vehicle counts as selected.
std::optional<engine::Json> GetSelectedVehicleDataSaved();

void RemoveVehicleFromData(std::string_view key);
/// A bad index changes nothing.
void SetPlayerSelectedVehicle(int index);

}  // namespace KorvelStudios::VehicleDataManager
