#pragma once

#include "engine/data/Json.h"

namespace KorvelStudios {

/// The player's whole progress. Each feature keeps its own top-level keys in these two objects, changes them in memory
/// and calls GameMain::Save. Both objects are replaced when the cloud copy is taken: see
/// GameDataHandle::onGamedataLoad.
class GameData {
public:
    static inline engine::Json player = engine::Json::Object();
    static inline engine::Json garage = engine::Json::Object();
    /// The profile was made by the new-game rule during the current load.
    static inline bool IsNewData = false;

    /// A profile without a player name counts as none.
    static void LoadData();
    static void NewData();
    /// False, after a line in the log, when the disk would not take it; the old file then stands.
    static bool SaveData();
};

}  // namespace KorvelStudios
