#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace KorvelStudios::MusicPlayer {

/// The playlist and the last track, kept in the preferences. Tracks are known by their file name; only their paths
/// are stored, never the files.
class MusicPlayerData {
public:
    static constexpr const char* kPlaylistKey = "player_playlist";
    static constexpr const char* kLastMusicKey = "player_last_music";

    /// File name (with its extension) to full path, in the order they were added.
    static engine::Json& playlist();
    static std::string& lastMusic();

    static void LoadFiles();
    static void SaveFiles();
    static void AddFile_To_Playlist(const std::string& file_name, const std::string& path);
    static void RemoveFile_To_Playlist(const std::string& file_name);
    static void SetLastMusic(const std::string& key);

    static int Count();
    /// -1 when it is not a key.
    static int PositionOf(std::string_view key);
    static std::string KeyAt(int position);
    /// Empty when the stored value is not a text.
    static std::string PathAt(int position);
    static std::string PathOf(std::string_view key);
};

}  // namespace KorvelStudios::MusicPlayer

/// The "Musics" folder of the data folder. The player's tracks are never copied into it.
class MusicPlayerFiles {
public:
    static inline std::vector<std::string> queueMusics;
    /// Nothing sets it: the playlist's updating warning never shows.
    static inline bool updatingFiles = false;

    static void Initialize();
    static std::filesystem::path MusicsDirectory();
};
