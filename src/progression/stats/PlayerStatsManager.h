#pragma once

#include "engine/data/Json.h"

namespace KorvelStudios {

/// The player's records, kept in the profile's "player_stats". Each statistic is an object with its "value".
class PlayerStatsManager {
public:
    /// Created when missing.
    static engine::Json statsData();
    /// The best number of poles repaired in one run of the energy company; created when missing.
    static engine::Json postesReparados();

    /// A stored value of another type reads 0.
    static int PostesReparadosBest();
    /// Keeps the best: a count that does not beat it leaves the record alone.
    static void RecordPostesReparados(int count);
    /// The records go out with the next save of the profile.
    static void SaveStats(int setMain);
};

}  // namespace KorvelStudios
