/*
 * Keeps the playlist and the last track's key in memory and mirrors them to the preferences.
 * LoadFiles fills this shared state, adding or removing a track writes the playlist back at once,
 * and lookups work on memory alone. A position is a place in the playlist's present order, so
 * after a removal it can mean another track.
 */
#include "media_tools/music/MusicPlayerData.h"

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"

namespace KorvelStudios::MusicPlayer {

using namespace engine;

namespace {

Json loaded;
bool isLoaded = false;
std::string last;

}  // namespace

Json& MusicPlayerData::playlist() {
    return loaded;
}

std::string& MusicPlayerData::lastMusic() {
    return last;
}

void MusicPlayerData::LoadFiles() {
    loaded = Json::Object();
    isLoaded = true;
    if (Preferences::HasKey(kPlaylistKey)) {
        const Json stored = Json::Parse(Preferences::GetString(kPlaylistKey));
        // Anything but an object leaves the playlist empty.
        if (stored.IsObject()) loaded = stored;
    }
    if (Preferences::HasKey(kLastMusicKey)) last = Preferences::GetString(kLastMusicKey);
}

void MusicPlayerData::SaveFiles() {
    Preferences::SetString(kPlaylistKey, loaded.ToText());
}

void MusicPlayerData::AddFile_To_Playlist(const std::string& file_name, const std::string& path) {
    // Without the stored playlist in memory, the save below would replace it with this one entry.
    // A file name that is already a key gets the new path, so two files of the same name share one
    // entry.
    if (!isLoaded) LoadFiles();
    loaded.Set(file_name, Json(path));
    SaveFiles();
}

void MusicPlayerData::RemoveFile_To_Playlist(const std::string& file_name) {
    if (!isLoaded) LoadFiles();
    loaded.Remove(file_name);
    SaveFiles();
}

void MusicPlayerData::SetLastMusic(const std::string& key) {
    last = key;
    Preferences::SetString(kLastMusicKey, key);
}

int MusicPlayerData::Count() {
    return loaded.IsObject() ? loaded.Count() : 0;
}

int MusicPlayerData::PositionOf(std::string_view key) {
    for (int position = 0; position < Count(); ++position)
        if (loaded.KeyAt(position) == key) return position;
    return -1;
}

std::string MusicPlayerData::KeyAt(int position) {
    return position >= 0 && position < Count() ? loaded.KeyAt(position) : std::string();
}

std::string MusicPlayerData::PathAt(int position) {
    if (position < 0 || position >= Count()) return {};
    const Json value = loaded.At(position);
    return value.IsText() ? value.AsText() : std::string();
}

std::string MusicPlayerData::PathOf(std::string_view key) {
    // An unknown key becomes -1, which PathAt turns into an empty path.
    return PathAt(PositionOf(key));
}

}  // namespace KorvelStudios::MusicPlayer

void MusicPlayerFiles::Initialize() {
    std::error_code error;
    // A folder that already exists is no error. A failure is logged rather than thrown, and the
    // setup goes on.
    std::filesystem::create_directories(MusicsDirectory(), error);
    if (error) engine::Log::Warning("Cannot create {}: {}", MusicsDirectory().string(), error.message());
    queueMusics.clear();
    updatingFiles = false;
}

std::filesystem::path MusicPlayerFiles::MusicsDirectory() {
    return engine::Paths::Data() / "Musics";
}
