/*
 * Runs the music player: it imports picked files into the playlist, loads one track at a time and
 * hands the clip to the registered output. The ways to choose a track end in LoadFileMusic, whose
 * routine waits, reads the file, caches the clip and then records it as the last track. isPlaying
 * is the player's wish, which the output reads when a clip arrives and while it runs. Clips are
 * matched to playlist entries by name, so a clip's name has to equal its key.
 */
#include "media_tools/music/MusicPlayerManager.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "media_tools/files/FilePicker.h"
#include "media_tools/music/MusicPlayerData.h"
#include "media_tools/music/MusicPlayerUI.h"
#include "shell/Persistent.h"
#include "shell/ui/UIDialog.h"

using namespace engine;
using namespace KorvelStudios;
using KorvelStudios::MusicPlayer::MusicPlayerData;

namespace {

/// The name of a local path, never read as an address.
std::string FileNameOf(const std::string& path) {
    // u8string gives char8_t text, hence the cast. The temporary lives until the returned string
    // has been built from it.
    return reinterpret_cast<const char*>(std::filesystem::path(path).filename().u8string().c_str());
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte's top bits give the length of the sequence; a stray continuation byte
        // matches none of them and gets 0, which is refused.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) return false;
        // The mask keeps the lead byte's payload bits. For C3 A9 the length is 2 and the mask
        // 0x1F, so the code starts at 3 and becomes (3 << 6) | 0x29 = 0xE9.
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if ((byte >> 6) != 0x2) return false;
            code = (code << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and what lies beyond the last code point.
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length: C0 80 decodes to 0, below the 0x80 that two bytes must
        // reach, and is refused.
        if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        at += length;
    }
    return true;
}

void ImportOne(const std::string& path) {
    if (!IsValidUtf8(path)) return Log::Warning("Skipping a picked file whose path is not UTF-8");
    const std::string name = FileNameOf(path);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file or a folder ends here too, so one bad pick does not stop the rest of the
    // import.
    if (error) return Log::Warning("Skipping {}: its size cannot be read ({})", path, error.message());

    if (name.find(".m4a") != std::string::npos) {
        UIDialog::RequestShowDialog("Aviso", "O Arquivo " + name + " não é suportado.\nUtilize arquivos mp3");
    } else if (std::int64_t(size) / MusicPlayerManager::kBytesPerMegabyte >= MusicPlayerManager::kLargestMegabytes) {
        // The division drops the remainder: 16,383,999 bytes count as 15 and are accepted,
        // 16,384,000 count as 16 and are refused.
        UIDialog::RequestShowDialog("Aviso", "O Arquivo " + name + " é muito grande.");
    } else {
        Log::Info("Adicionando o arquivo {0} {1}MB na playlist", name,
                  std::int64_t(size) / MusicPlayerManager::kBytesPerMegabyte);
        MusicPlayerData::AddFile_To_Playlist(name, path);
    }
}

/// Clears the loading flag however the load ends, even when its routine is stopped.
struct LoadingFlag {
    LoadingFlag() { MusicPlayerManager::isLoadingMusic = true; }
    ~LoadingFlag() { MusicPlayerManager::isLoadingMusic = false; }
    // A copy would clear the flag when it is destroyed, while the load is still running.
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;
};

}  // namespace

void MusicPlayerManager::OnCreate() {
    // A later instance stops here, so it does not reset the state that the first one set up.
    if (!KeepFirstInstance(_instance, *this)) return;
    MusicPlayerFiles::Initialize();
    MusicPlayerData::LoadFiles();
    // Needs the playlist from LoadFiles, as it looks the last key up there. What follows only
    // fills in the track's name and path for display; no clip is loaded yet.
    LoadLastMusicIndex();
    CurrentMusicRAW.clear();
    CurrentMusicNAME.clear();
    if (MusicPlayerData::Count() == 0) return;
    const std::string path = MusicPlayerData::PathAt(playlistIndex);
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
        CurrentMusicRAW = path;
        CurrentMusicNAME = FileNameOf(path);
    }
}

const std::string& MusicPlayerManager::lastMusic() {
    return MusicPlayerData::lastMusic();
}

void MusicPlayerManager::ImportMusicsToPlaylist() {
    FilePicker::PickMusic(ImportPaths);
}

void MusicPlayerManager::ImportPaths(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    for (const std::string& path : paths)
        if (!path.empty()) ImportOne(path);
    MusicPlayer::MusicPlayerUI::Refresh();
}

void MusicPlayerManager::LoadMusic(int index) {
    if (MusicPlayerData::Count() == 0) {
        isPlaying = false;
        return;
    }
    // The index moves before the load is known to succeed. An index out of range gives an empty
    // path, which Load reports as not found.
    playlistIndex = index;
    if (_instance) _instance->LoadFileMusic(MusicPlayerData::PathAt(index));
}

void MusicPlayerManager::LoadMusic(const std::string& key) {
    if (MusicPlayerData::Count() == 0) {
        isPlaying = false;
        return;
    }
    if (const int position = MusicPlayerData::PositionOf(key); position >= 0) LoadMusic(position);
}

void MusicPlayerManager::LoadLastMusicIndex() {
    isPlaying = false;
    if (MusicPlayerData::Count() == 0) return;
    const int position = lastMusic().empty() ? -1 : MusicPlayerData::PositionOf(lastMusic());
    // With no last track, or one that has left the playlist, the first entry is chosen.
    playlistIndex = std::max(position, 0);
}

void MusicPlayerManager::LoadLastMusic() {
    isPlaying = false;
    if (MusicPlayerData::Count() == 0) return;
    if (lastMusic().empty() || MusicPlayerData::PositionOf(lastMusic()) < 0) return LoadMusic(0);
    LoadLastMusicIndex();
    if (_instance) _instance->LoadFileMusic(MusicPlayerData::PathOf(lastMusic()));
}

void MusicPlayerManager::LoadFileMusic(std::string path) {
    if (Device::IsAndroid() && FilePicker::FilesPermission() != FilePicker::Permission::Granted) return;
    if (isLoadingMusic) return;
    Run(Load(std::move(path)));
}

// The path is taken by value because the routine outlives its caller's string across the waits.
Routine MusicPlayerManager::Load(std::string path) {
    const LoadingFlag loading;
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        UIDialog::RequestShowDialog("Atenção", "Arquivo de Audio " + FileNameOf(path) + " não encontrado.");
        co_return;
    }
    if (cached_clip) {
        // The output keeps its own until the new one arrives.
        cached_clip.reset();
        // Replacing a clip thus takes two waits, 1 s in all, against 0.5 s for a first one. They
        // run on real time, so a load also finishes while the game's clock is stopped.
        co_await RealSeconds(kLoadWait);
    }
    co_await RealSeconds(kLoadWait);
    // The path itself, so that a name with "#", "?" or "%" opens that very file.
    AudioClipPtr clip = AudioClip::FromFile(std::filesystem::path(path));
    if (!clip) {
        Log::Error("Audio type not supported.");
        co_return;
    }
    OnLoadFileMusic(clip);
    // Reached only after a clip was made, so a failed load leaves the last track and the displayed
    // name as they were.
    MusicPlayerData::SetLastMusic(clip->Name());
    CurrentMusicRAW = path;
    CurrentMusicNAME = FileNameOf(path);
}

void MusicPlayerManager::Step(int by) {
    const int count = MusicPlayerData::Count();
    if (count == 0) {
        isPlaying = false;
        return;
    }
    const float wanted = float(playlistIndex + by), n = float(count);
    // The floor makes the index wrap in both directions, where % would give -1 for a step back
    // from 0. With 5 tracks, -1 - floor(-0.2) * 5 = 4, and 5 - floor(1) * 5 = 0.
    LoadMusic(int(wanted - std::floor(wanted / n) * n));
}

void MusicPlayerManager::NextMusic() {
    Step(1);
}

void MusicPlayerManager::PrevMusic() {
    Step(-1);
}

void MusicPlayerManager::PlayPauseMusic() {
    if (isPlaying) {
        if (!hasTargetPlayer) return;
        if (targetPlayer) targetPlayer->Pause(true);
        isPlaying = false;
        return;
    }
    if (!cached_clip) LoadLastMusic();
    // Has to come after LoadLastMusic, which clears the flag. A load started there waits before it
    // delivers its clip, so the output finds the flag set; a clip already loaded is resumed by the
    // output's own update.
    isPlaying = true;
}

void MusicPlayerManager::PauseMusic() {
    // Cleared before the call, so an output that throws cannot leave the flag set and start again
    // by itself.
    isPlaying = false;
    try {
        if (targetPlayer) targetPlayer->Pause(true);
    } catch (const std::exception& failure) {
        Log::Warning("The music output failed to pause: {}", failure.what());
    }
}

void MusicPlayerManager::DeleteMusic(const std::string& key) {
    if (key.empty()) return;
    MusicPlayerData::RemoveFile_To_Playlist(key);
    // If the deleted track is the loaded one, both holders of the clip must let go: the output and
    // the cache.
    if (cached_clip && cached_clip->Name() == key) {
        if (targetPlayer) targetPlayer->RemoveClip();
        cached_clip.reset();
    }
}

void MusicPlayerManager::OnLoadFileMusic(AudioClipPtr clip) {
    // The cached copy lets an output that registers later pick the track up.
    cached_clip = clip;
    if (targetPlayer) targetPlayer->OnLoadMusic(std::move(clip));
}

void MusicPlayerManager::PauseGame() {
    // Any running speed becomes 0 and comes back as 1, so 0.5 is not restored.
    Time::SetScale(Time::Scale() > 0.f ? 0.f : 1.f);
    Log::Info("Time scale {}", Time::Scale());
}

void MusicPlayerManager::SetTargetPlayer(IMusic& output) {
    // The former output is not told; it pauses itself once it sees that it is no longer the
    // target.
    targetPlayer = output;
    hasTargetPlayer = true;
}
