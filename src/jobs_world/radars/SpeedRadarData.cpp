/*
 * Turns a scene's radar list into spots, checking the key's form, its uniqueness and then the
 * speed tiers before a spot is added. Requirements are raised on the key or tiers node they
 * concern.
 */
#include "jobs_world/radars/SpeedRadarData.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "jobs_world/radars/SpeedRadarTrigger.h"

using namespace engine;

namespace KorvelStudios::Triggers {
namespace {

/// 8-4-4-4-12 hexadecimal digits.
bool IsIdentifier(std::string_view text) {
    // 32 digits and 4 dashes make 36 characters, with the dashes at indexes 8, 13, 18 and 23.
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters because isxdigit is undefined for negative char values.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace

std::vector<SpeedRadarSpot> ReadSpeedRadars(const DataNode& file) {
    std::vector<SpeedRadarSpot> spots;
    std::set<std::string> keys;
    for (const DataNode& radar : file["radars"].Items()) {
        SpeedRadarSpot spot{.site = radar["site"].Text(), .key = radar["key"].Text()};
        const DataNode keyNode = radar["key"];
        const std::string_view prefix = SpeedRadarTrigger::kKeyPrefix;
        // The prefix test must come first: substr throws when the key is shorter than the prefix.
        keyNode.Require(spot.key.starts_with(prefix) && IsIdentifier(std::string_view(spot.key).substr(prefix.size())),
                        "\"RADAR_\" and an identifier such as 0f8c2a4e-1b7d-4c3a-9e52-6d1f0b7a8c93");
        keyNode.Require(keys.insert(spot.key).second, "a key that no other radar of the scene has");

        const DataNode tiers = radar["tiers"];
        const std::vector<int> speeds = tiers.List<int>();
        tiers.Require(speeds.size() == 3, "three speeds in km/h: easy, medium and hard");
        // The count is checked before this indexing. Tiers 50, 80, 110 pass, while 50, 50, 110
        // fail because equal speeds don't rise.
        tiers.Require(speeds[0] > 0 && speeds[0] < speeds[1] && speeds[1] < speeds[2],
                      "speeds above 0 that rise from easy to hard");
        spot.easySpeed = speeds[0];
        spot.mediumSpeed = speeds[1];
        spot.hardSpeed = speeds[2];
        spots.push_back(std::move(spot));
    }
    return spots;
}

}  // namespace KorvelStudios::Triggers
