#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "media_tools/music/IMusic.h"

/// The music player's state, which outlives every scene. Everything is static but the component's own routines.
class MusicPlayerManager : public engine::Component {
public:
    /// A file of this many megabytes or more is refused.
    static constexpr std::int64_t kBytesPerMegabyte = 1'024'000;
    static constexpr std::int64_t kLargestMegabytes = 16;
    /// Fixed waits of a load, on real time.
    static constexpr float kLoadWait = 0.5f;

    static inline engine::Ref<MusicPlayerManager> _instance;
    /// Cleared by itself when the output goes.
    static inline engine::Ref<IMusic> targetPlayer;
    /// An output has registered at some time, even if it has gone since.
    static inline bool hasTargetPlayer = false;
    /// Named after the track's file.
    static inline engine::AudioClipPtr cached_clip;
    static inline int playlistIndex = 0;
    /// What the player wants; the output follows it.
    static inline bool isPlaying = false;
    static inline std::string CurrentMusicRAW;
    static inline std::string CurrentMusicNAME;
    static inline bool isLoadingMusic = false;

    static engine::Ref<MusicPlayerManager> Instance() { return _instance; }
    static const std::string& lastMusic();

    static void ImportMusicsToPlaylist();
    /// The picker's answer.
    static void ImportPaths(const std::vector<std::string>& paths);
    static void LoadMusic(int index);
    static void LoadMusic(const std::string& key);
    static void LoadLastMusic();
    static void LoadLastMusicIndex();
    /// One load at a time: another asked for meanwhile is dropped.
    void LoadFileMusic(std::string path);
    static void NextMusic();
    static void PrevMusic();
    static void PlayPauseMusic();
    static void PauseMusic();
    static void DeleteMusic(const std::string& key);
    static void OnLoadFileMusic(engine::AudioClipPtr clip);
    /// For a button: stops or starts the game's clock.
    void PauseGame();

    /// The output takes over: the track moves into it.
    static void SetTargetPlayer(IMusic& output);

private:
    void OnCreate() override;
    engine::Routine Load(std::string path);
    static void Step(int by);
};
