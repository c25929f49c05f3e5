/*
 * Fills a car's link to its garage entry, from a stored node or as a new one made from the uid and
 * key already set.
 */
#include "player_vehicles/garage/VehicleData.h"

namespace KorvelStudios {

using namespace engine;

void VehicleData::Load(Json entry) {
    data = std::move(entry);
    key = data["key_save"].AsText();
    uid = data["uid"].AsText();
    vehicleDatabase_ = VehicleDatabase::Find(uid);
}

void VehicleData::NewData() {
    data = Json::Object({{"uid", uid}, {"key_save", key}});
}

const VehicleDatabase::VehicleItem* VehicleData::vehicleDatabase() const {
    // Repeats the lookup for as long as no item has been found.
    if (!vehicleDatabase_) vehicleDatabase_ = VehicleDatabase::Find(uid);
    return vehicleDatabase_;
}

}  // namespace KorvelStudios
