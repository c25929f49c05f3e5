#pragma once

#include <string>
#include <vector>

#include "engine/input/InputActions.h"
#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios::MusicPlayer {

/// One row of the playlist.
class MusicPlaylistItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;
    /// The mark of the current track.
    engine::Ref<engine::SceneObject> isPlaying;
    /// Connected as each row is made, since a row is a copy of a template.
    engine::Ref<engine::ui::Button> selectButton, deleteButton;
    std::string key;
    int index = 0;

    void DeleteMusic();
    void SelectMusic();

private:
    void OnCreate() override;
};

/// The playlist panel: the rows, the import and the warning before an import in play.
class MusicPlayerUI : public UIPanel {
public:
    static inline engine::Ref<MusicPlayerUI> instance;

    engine::Ref<MusicPlaylistItem> itemTemplate;  ///< on an inactive object
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<MusicPlaylistItem>> buttons;
    int sib_index = 0;
    /// Never shown: nothing sets the flag it follows.
    engine::Ref<engine::SceneObject> updatingWarning;
    engine::Ref<engine::SceneObject> PopupWarningCrash;
    /// Shown while the playlist is empty.
    engine::Ref<engine::SceneObject> emptyState;

    void OnPanelCreate() override;
    /// From the pause screen.
    void Open() override;
    /// From the HUD: the game pauses under it.
    void Open(bool force_pause);
    /// From the mini player, above the screens beside it.
    void OpenOverUI();
    void Close() override;
    void ImportMusic();
    void ForceImport();
    void CancelImport();

    static void DeleteMusic(const std::string& key);
    static void SelectMusic(int index);
    static void Refresh();

private:
    void Update() override;
    void Rebuild();
    void DestroyRows();

    bool movedOverUI_ = false;
};

/// The music buttons of the in-car bar.
class MusicPlayerGameplayUI : public engine::Component {
public:
    engine::Ref<engine::SceneObject> buttonsPanel, playButton, pauseButton;
    /// Keys and gamepad buttons of the driving input.
    engine::InputAction openAction, nextAction, previousAction, playPauseAction;

    void SwitchMiniPanel();
    void PlayPauseMusic();
    void NextMusic();
    void PreviousMusic();
    void OpenMusicPlaylist();

private:
    void Start() override;
    void Update() override;
};

/// The main menu's player: the track's name running past, play and pause, and the way to the playlist.
class MiniMusicPlayerMenu : public engine::Component {
public:
    static constexpr float kScrollSeconds = 5.f;

    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<engine::ui::Text> musicNameText;
    engine::Ref<engine::SceneObject> playButtonIcon, pauseButtonIcon;
    /// Shown in the name's place while there is none.
    engine::Ref<engine::SceneObject> noTrack;

    void PlayPause();
    void OpenMusicPlaylist();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace KorvelStudios::MusicPlayer
