#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "player_vehicles/garage/VehicleDatabase.h"

namespace KorvelStudios {

/// Ties a spawned car to its garage entry. It is filled right after the car's creation hooks, so read it from Start on.
class VehicleData : public engine::Component {
public:
    std::string key;  ///< the entry's key in the garage
    std::string uid;  ///< the catalogue id
    /// The garage's own node, not a copy: what is written here is stored by the next save.
    engine::Json data;

    void Load(engine::Json entry);
    /// Starts a fresh entry that belongs to no garage yet.
    void NewData();
    /// Null when the catalogue does not have `uid`.
    const VehicleDatabase::VehicleItem* vehicleDatabase() const;

private:
    mutable const VehicleDatabase::VehicleItem* vehicleDatabase_ = nullptr;
};

}  // namespace KorvelStudios
