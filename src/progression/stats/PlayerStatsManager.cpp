#include "progression/stats/PlayerStatsManager.h"

#include "player_vehicles/garage/ProfileRecords.h"
#include "shell/profile/GameData.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr const char* kStats = "player_stats";
constexpr const char* kPostes = "postes_reparados";

}  // namespace

Json PlayerStatsManager::statsData() {
    return ProfileRecords::Writable(GameData::player, kStats);
}

Json PlayerStatsManager::postesReparados() {
    return ProfileRecords::Writable(statsData(), kPostes);
}

int PlayerStatsManager::PostesReparadosBest() {
    const Json stats = ProfileRecords::Record(GameData::player, kStats, "player");
    return ProfileRecords::Count(ProfileRecords::Record(stats, kPostes, kStats), "value",
                                 "player_stats.postes_reparados");
}

void PlayerStatsManager::RecordPostesReparados(int count) {
    if (count > PostesReparadosBest()) postesReparados().Set("value", count);
}

void PlayerStatsManager::SaveStats(int) {}

}  // namespace KorvelStudios
