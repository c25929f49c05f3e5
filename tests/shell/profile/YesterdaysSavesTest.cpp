/*
 * Starts the game on a save folder kept from an earlier build and checks that its values survive
 * both loading and being written back. The folder is copied into the data path and its raw
 * contents are read before the game starts, since the game may rewrite them. ExpectHolds then
 * compares the raw contents first with GameData in memory and, after an explicit save, with the
 * files on disk.
 */
#include <fmt/format.h>

#include <filesystem>

#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SaveFile.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameMain.h"
#include "shell/social/ConflictSaveGameUI.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;
namespace fs = std::filesystem;

namespace {

/// Every value of `stored` is in `loaded`, which may hold more: what the game fills in for a newer format.
void ExpectHolds(const Json& loaded, const Json& stored, const std::string& path) {
    // Additions are tolerated in objects only. A stored {"a":1} is held by {"a":1,"b":2}, but a
    // stored list [1] is not held by [1,2], because anything that is not an object must match as
    // text.
    if (!stored.IsObject()) {
        EXPECT_EQ(loaded.ToText(), stored.ToText()) << path;
        return;
    }
    for (const auto& [key, value] : stored.Members()) {
        EXPECT_TRUE(loaded.Has(key)) << path << "." << key << " was lost";
        ExpectHolds(loaded[key], value, path + "." + key);
    }
}

Json StoredProfile(const fs::path& folder) {
    Json profile = Json::Object();
    for (const char* key : {"player", "garage"}) {
        // The text needs a string of its own, as the loaded entries are a temporary that is gone
        // at the end of the line.
        const std::string text = SaveFile(folder / "profile.as").Load().entries.at(key);
        profile.Set(key, Json::Parse(text));
    }
    return profile;
}

std::vector<fs::path> Fixtures() {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(TARVANE_SAVES_DIR))
        if (entry.is_directory()) folders.push_back(entry.path());
    return folders;
}

}  // namespace

// Each folder of tests/saves holds what an earlier build wrote. A format change must load every one of them whole.
TEST(YesterdaysSaves, LoadWithNothingLost) {
    const std::vector<fs::path> fixtures = Fixtures();
    // Fatal on purpose: front() on an empty vector is undefined.
    ASSERT_FALSE(fixtures.empty());
    ASSERT_EQ(fixtures.size(), 1u) << "each launch of the game needs a process of its own: give each fixture a test";
    const fs::path& fixture = fixtures.front();
    fs::copy(fixture, Paths::Data(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const Json stored = StoredProfile(Paths::Data());
    const SaveFile::Entries preferences = SaveFile(Paths::Data() / "preferences").Load().entries;
    const auto account = SaveFile(Paths::Data() / "account/player").Load().entries;

    test::StartGameIn("MainMenu");
    // Waiting for the name on screen gives the start-up time to finish before memory is compared.
    ASSERT_TRUE(test::TextAppears(GameData::player["player_name"].AsText()));
    EXPECT_FALSE(ConflictSaveGameUI::IsChoicePending()) << "the cloud copy agrees with the profile";
    ExpectHolds(GameData::player, stored["player"], "player");
    ExpectHolds(GameData::garage, stored["garage"], "garage");

    // Starts as false, so a callback that does not come fails the test just like a rental that was
    // lost.
    bool rented = false;
    VehicleManager::CheckAluguelVeiculo([&](bool isRented, float) { rented = isRented; });
    EXPECT_TRUE(rented);

    // And what this build writes back still holds it all.
    GameMain::Save();
    Preferences::Save();
    const Json saved = StoredProfile(Paths::Data());
    // A copy, so that removing the two stamps leaves `stored` whole. Saving may rightly change the
    // time and the version; every other stored value has to be there.
    Json player = stored["player"].DeepCopy();
    for (const char* stamp : {"saved_time", "game_version"}) player.Remove(stamp);
    ExpectHolds(saved["player"], player, "saved player");
    ExpectHolds(saved["garage"], stored["garage"], "saved garage");
    // Account entries must be exactly equal, whereas the preferences below may have gained keys.
    EXPECT_EQ(SaveFile(Paths::Data() / "account/player").Load().entries, account);
    const SaveFile::Entries savedPreferences = SaveFile(Paths::Data() / "preferences").Load().entries;
    for (const auto& [key, text] : preferences) {
        ASSERT_TRUE(savedPreferences.contains(key)) << key << " was lost";
        ExpectHolds(Json::Parse(savedPreferences.at(key)), Json::Parse(text), key);
    }
}
