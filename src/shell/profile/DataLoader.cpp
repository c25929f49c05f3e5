/*
 * Reads and writes the save file as named JSON texts, one per key. Each call builds its own
 * SaveFile, so nothing is cached between calls and every HasKey or Read loads the file again.
 */
#include "shell/profile/DataLoader.h"

#include "engine/platform/SaveFile.h"

using namespace engine;

namespace KorvelStudios::DataLoader {

namespace {

Json Parsed(const SaveFile::Entries& entries, std::string_view key) {
    const auto entry = entries.find(key);
    return entry == entries.end() ? Json() : Json::Parse(entry->second);
}

// The test handed to SaveFile for judging a save: "player" and "garage" must both be objects, and
// a name, if there is one, must be text. A player without a name passes, since a new profile has
// none yet.
bool IsSound(const SaveFile::Entries& entries) {
    const Json player = Parsed(entries, "player");
    const bool nameIsSound = !player.Has("player_name") || player["player_name"].IsText();
    return player.IsObject() && nameIsSound && Parsed(entries, "garage").IsObject();
}

SaveFile File() {
    return SaveFile(kFileName, IsSound);
}

}  // namespace

bool HasKey(std::string_view key) {
    return File().Load().entries.contains(key);
}

Json Read(std::string_view key) {
    return Parsed(File().Load().entries, key);
}

bool Write(const Json& entries) {
    SaveFile::Entries texts;
    for (const auto& [key, value] : entries.Members()) texts[key] = value.ToText();
    return File().Store(texts);
}

}  // namespace KorvelStudios::DataLoader
