/*
 * Loads, creates and saves the two documents that hold the player's progress. LoadData takes the
 * stored pair or, without a player name, makes a fresh one and saves it at once. SaveData hands
 * both over in one write, so the file cannot pair a player with another save's garage.
 */
#include "shell/profile/GameData.h"

#include "engine/core/Log.h"
#include "engine/data/DateTime.h"
#include "engine/platform/Paths.h"
#include "shell/profile/DataLoader.h"

using namespace engine;

namespace KorvelStudios {

namespace {

Json EmptyGarage() {
    return Json::Object({{"vehicles", Json::Object()}});
}

/// A hand-edited profile may hold a debt that no play could make.
void HoldInRange(Json& player) {
    for (const char* key : {"money", "xp"}) {
        if (player[key].AsInt() >= 0) continue;
        Log::Warning("The profile's \"{}\" is {}; reading it as 0", key, player[key].ToText());
        player.Set(key, 0);
    }
}

}  // namespace

void GameData::LoadData() {
    const Json stored = DataLoader::Read("player");
    IsNewData = stored["player_name"].AsText().empty();
    if (IsNewData) {
        NewData();
        SaveData();
        return;
    }
    player = stored;
    HoldInRange(player);
    garage = DataLoader::Read("garage");
    if (!garage.IsObject()) garage = EmptyGarage();
}

// Sets no player_name, so the profile counts as new again at the next load until a name is stored.
void GameData::NewData() {
    player = Json::Object({{"money", 0}, {"xp", 0}, {"saved_time", DateTime::Now().ToText()}});
    garage = EmptyGarage();
}

bool GameData::SaveData() {
    player.Set("game_version", ApplicationVersion());
    return DataLoader::Write(Json::Object({{"player", player}, {"garage", garage}}));
}

}  // namespace KorvelStudios
