/*
 * Keeps the statistics as objects inside GameData::player, so every function works without an
 * instance. Changes are made through Json handles that share the profile's own data.
 */
#include "progression/stats/PlayerStatsManager.h"

#include "engine/core/Scene.h"
#include "shell/profile/GameData.h"
#include "shell/profile/Saturated.h"

using namespace engine;

namespace KorvelStudios {
namespace {

// DeleteAll walks this list, so a statistic added to the header needs its key here too.
constexpr const char* kKeys[] = {"gasto_total",   "lucro_total",     "velocidade_maxima", "tempoAcima120",
                                 "tempoAcima150", "distancia_total", "postes_reparados"};

// The handle is passed by value, yet Set changes the stored object.
void Add(Json stat, int amount) {
    stat.Set("value", SaturatedSum(stat["value"].AsInt(), amount));
}

}  // namespace

Json PlayerStatsManager::statsData() {
    return GameData::player["player_stats"].AsObject();
}

Json PlayerStatsManager::Stat(std::string_view key) {
    return statsData()[key].AsObject();
}

void PlayerStatsManager::BookSpending(int amount) {
    Add(gastoTotal(), amount);
}

void PlayerStatsManager::BookProfit(int amount) {
    Add(lucroTotal(), amount);
}

int PlayerStatsManager::PostesReparadosBest() {
    const Json value = postesReparados()["value"];
    return value.IsNumber() ? std::max(value.AsInt(), 0) : 0;
}

void PlayerStatsManager::RecordPostesReparados(int count) {
    // A count of 0 never gets stored, since the best is at least 0.
    if (count > PostesReparadosBest()) postesReparados().Set("value", count);
}

void PlayerStatsManager::DeleteAll() {
    for (const char* key : kKeys) statsData().Set(key, Json::Object());
}

void PlayerStatsManager::OnCreate() {
    if (Instance) return;
    Instance = this;
    Scenes::MakePersistent(object());
}

}  // namespace KorvelStudios
