#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"

namespace KorvelStudios {

/// The player's lifetime statistics, in the profile under "player_stats". Each statistic is an object with a "value"
/// (and the top speed a "car_name"); reading one puts its object in place. Nothing here writes the file: the next save
/// made elsewhere takes them along.
class PlayerStatsManager : public engine::Component {
public:
    static inline engine::Ref<PlayerStatsManager> Instance;

    static engine::Json statsData();
    static engine::Json gastoTotal() { return Stat("gasto_total"); }
    static engine::Json lucroTotal() { return Stat("lucro_total"); }
    static engine::Json velocidadeMaxima() { return Stat("velocidade_maxima"); }
    static engine::Json tempoAcima120() { return Stat("tempoAcima120"); }
    static engine::Json tempoAcima150() { return Stat("tempoAcima150"); }
    static engine::Json distanciaTotal() { return Stat("distancia_total"); }
    static engine::Json postesReparados() { return Stat("postes_reparados"); }

    /// For GameMain's bookings; amounts are positive, and the totals saturate.
    static void BookSpending(int amount);
    static void BookProfit(int amount);
    /// The best number of poles repaired in one run of the energy company. A stored value of another type reads 0.
    static int PostesReparadosBest();
    /// Keeps the best: a count that does not beat it leaves the record alone.
    static void RecordPostesReparados(int count);
    /// Empties all seven.
    static void DeleteAll();
    /// Both store nothing: the statistics travel with the profile's own saves.
    static void SaveStats(int) {}
    static void LoadStats() {}

private:
    /// A value of another type than an object is replaced.
    static engine::Json Stat(std::string_view key);
    void OnCreate() override;
};

}  // namespace KorvelStudios
