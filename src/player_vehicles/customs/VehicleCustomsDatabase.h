/*
 * Loads the list of save keys, arranged in named groups, and offers it by group or flattened.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"

namespace KorvelStudios::Vehicles::Customs {

struct VehicleCustomsKeyData {
    struct Key {
        std::string nameIdentifique;  ///< shown to the player
        // What the save uses, as in CustomsEnableObjects::mainKey.
        std::string key;
    };
    std::string name;
    std::vector<Key> keys;
};

/// The keys that sets of body parts may be stored under.
struct VehicleCustomsDatabase {
    static constexpr const char* kAssetName = "VehicleCustomsDatabase";

    std::vector<VehicleCustomsKeyData> customsKeys;

    static std::shared_ptr<VehicleCustomsDatabase> Instance() {
        return engine::Assets::Load<VehicleCustomsDatabase>(kAssetName);
    }

    // Copies the keys in group order; the group names are lost, and a key listed twice stays
    // twice.
    std::vector<VehicleCustomsKeyData::Key> GetAllKeys() const {
        std::vector<VehicleCustomsKeyData::Key> all;
        for (const VehicleCustomsKeyData& group : customsKeys)
            all.insert(all.end(), group.keys.begin(), group.keys.end());
        return all;
    }
};

}  // namespace KorvelStudios::Vehicles::Customs
