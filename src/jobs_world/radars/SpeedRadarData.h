#pragma once

#include <string>
#include <vector>

#include "engine/data/DataFile.h"

namespace KorvelStudios::Triggers {

/// One radar of a scene, as the designers set it.
struct SpeedRadarSpot {
    std::string site;                                   ///< where it stands in the town's plan
    std::string key;                                    ///< "RADAR_" and a unique identifier, its record's key
    int easySpeed = 0, mediumSpeed = 0, hardSpeed = 0;  ///< km/h
};

/// The radars of one scene: {"radars": [{"site", "key", "tiers": [easy, medium, hard]}]}. Keys must differ within the
/// scene, or the records would mix, and the tiers must rise.
std::vector<SpeedRadarSpot> ReadSpeedRadars(const engine::DataNode& file);

}  // namespace KorvelStudios::Triggers
