/*
 * Shows the playlist panel, the in-game controls and the small menu player, and passes their
 * clicks on to MusicPlayerManager. The panel builds its rows from MusicPlayerData by cloning a
 * hidden template, and rebuilds them when the playlist changes. Rows reach the panel through
 * static methods and the shared instance, which is set when the panel is created. The two smaller
 * views poll the player's static state every frame instead of being notified.
 */
#include "media_tools/music/MusicPlayerUI.h"

#include <fmt/format.h>

#include "engine/core/Tween.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "media_tools/music/MusicPlayerCar.h"
#include "media_tools/music/MusicPlayerData.h"
#include "media_tools/music/MusicPlayerManager.h"
#include "shell/flow/GameState.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/PauseGameScreen.h"
#include "shell/ui/Shown.h"

namespace KorvelStudios::MusicPlayer {

using namespace engine;

void MusicPlaylistItem::OnCreate() {
    if (selectButton) selectButton->onClick.Connect(this, &MusicPlaylistItem::SelectMusic);
    if (deleteButton) deleteButton->onClick.Connect(this, &MusicPlaylistItem::DeleteMusic);
}

void MusicPlaylistItem::DeleteMusic() {
    MusicPlayerUI::DeleteMusic(key);
}

void MusicPlaylistItem::SelectMusic() {
    MusicPlayerUI::SelectMusic(index);
}

void MusicPlayerUI::OnPanelCreate() {
    if (!instance) instance = this;
    // The template is only a source for clones and must not show as a row itself.
    if (itemTemplate) itemTemplate->object().SetActive(false);
    SetShown(PopupWarningCrash, false);
    SetShown(updatingWarning, false);
    object().SetActive(false);
}

void MusicPlayerUI::Open() {
    // OnPanelCreate ends by switching the object off, so it has to have run before the panel
    // opens.
    EnsureCreated();
    UIPanel::Open();
    Rebuild();
}

// The argument is not read; it selects the overload that also checks for overlapping UI.
void MusicPlayerUI::Open(bool) {
    Open();
    GameUI::CheckOverlappingUI();
}

void MusicPlayerUI::OpenOverUI() {
    // The index must be read before the move, or Close would have no place to return the panel to.
    sib_index = transform().SiblingIndex();
    transform().SetAsLastSibling();
    movedOverUI_ = true;
    Open();
}

void MusicPlayerUI::Close() {
    UIPanel::Close();
    // Back only from where OpenOverUI took it; otherwise it would go behind everything beside it.
    if (std::exchange(movedOverUI_, false)) transform().SetSiblingIndex(sib_index);
    SetShown(PopupWarningCrash, false);
    GameUI::CheckOverlappingUI();
    // Rows exist only for an open panel; the next Open builds them afresh from the playlist.
    DestroyRows();
    if (PauseGameScreen::Instance && PauseGameScreen::Instance->isPaused) PauseGameScreen::Instance->OpenNow();
}

void MusicPlayerUI::ImportMusic() {
    SetShown(PopupWarningCrash, false);
    // In the menu the picker opens straight away. Elsewhere the warning comes first, and
    // ForceImport or CancelImport answers it.
    if (GameState::MenuState()) return MusicPlayerManager::ImportMusicsToPlaylist();
    SetShown(PopupWarningCrash, true);
}

void MusicPlayerUI::ForceImport() {
    SetShown(PopupWarningCrash, false);
    MusicPlayerManager::ImportMusicsToPlaylist();
}

void MusicPlayerUI::CancelImport() {
    SetShown(PopupWarningCrash, false);
}

void MusicPlayerUI::DeleteMusic(const std::string& key) {
    MusicPlayerManager::DeleteMusic(key);
    // Removing a track can shift the positions after it, so the rows need new indices, not just
    // one row less.
    if (instance) instance->Rebuild();
}

void MusicPlayerUI::SelectMusic(int index) {
    MusicPlayerManager::LoadMusic(index);
    if (!instance) return;
    // Only the markers change here. They follow playlistIndex rather than the argument, because
    // LoadMusic leaves the index alone when the playlist is empty.
    for (const Ref<MusicPlaylistItem>& row : instance->buttons)
        if (row) SetShown(row->isPlaying, row->index == MusicPlayerManager::playlistIndex);
}

void MusicPlayerUI::Refresh() {
    // A closed panel needs nothing, since opening it rebuilds the rows.
    if (instance && instance->isOpen) instance->Rebuild();
}

void MusicPlayerUI::DestroyRows() {
    for (const Ref<MusicPlaylistItem>& row : std::exchange(buttons, {})) {
        if (!row) continue;
        // Destruction comes later, so without this the old rows would stand beside the ones
        // Rebuild adds in the same frame.
        row->object().SetActive(false);
        Destroy(row->object());
    }
}

void MusicPlayerUI::Rebuild() {
    DestroyRows();
    const int count = MusicPlayerData::Count();
    // Set before the check below, so the empty notice is right even without a template or a
    // content parent.
    SetShown(emptyState, count == 0);
    if (!itemTemplate || !content) return;
    for (int position = 0; position < count; ++position) {
        SceneObject& copy = Clone(itemTemplate->object(), content);
        copy.SetName(fmt::format("track_{}", position));
        MusicPlaylistItem& row = *copy.Get<MusicPlaylistItem>();
        row.key = MusicPlayerData::KeyAt(position);
        row.index = position;
        if (row.label) row.label->SetText(row.key);
        SetShown(row.isPlaying, position == MusicPlayerManager::playlistIndex);
        buttons.emplace_back(row);
        // Switched on last, once key, index and label are filled in, so that a row does not appear
        // half set up.
        copy.SetActive(true);
    }
}

void MusicPlayerUI::Update() {
    SetShown(updatingWarning, MusicPlayerFiles::updatingFiles);
}

void MusicPlayerGameplayUI::Start() {
    SetShown(pauseButton, false);
    SetShown(playButton, true);
}

void MusicPlayerGameplayUI::Update() {
    if (openAction.Pressed()) SwitchMiniPanel();
    if (playPauseAction.Pressed()) PlayPauseMusic();
    if (nextAction.Pressed()) NextMusic();
    if (previousAction.Pressed()) PreviousMusic();
    // What the speaker does, not what the player asked for.
    SetShown(pauseButton, MusicPlayerCar::isPlaying);
    SetShown(playButton, !MusicPlayerCar::isPlaying);
}

void MusicPlayerGameplayUI::SwitchMiniPanel() {
    if (buttonsPanel) buttonsPanel->SetActive(!buttonsPanel->ActiveSelf());
}

void MusicPlayerGameplayUI::PlayPauseMusic() {
    MusicPlayerManager::PlayPauseMusic();
}

void MusicPlayerGameplayUI::NextMusic() {
    MusicPlayerManager::NextMusic();
}

void MusicPlayerGameplayUI::PreviousMusic() {
    MusicPlayerManager::PrevMusic();
}

void MusicPlayerGameplayUI::OpenMusicPlaylist() {
    if (MusicPlayerUI::instance) MusicPlayerUI::instance->Open(true);
}

void MiniMusicPlayerMenu::OnEnable() {
    if (!scrollRect) return;
    // From -1 to 1.5 at half a unit a second, held at 0 and 1: two seconds at the start, two running, one at the end.
    Tween::Value(scrollRect->transform(), -1.f, 1.5f, kScrollSeconds,
                 [view = scrollRect](float value) {
                     // The tween holds its own reference to the view and skips the step when the
                     // view has gone.
                     if (view) view->SetProgress(Clamp01(value));
                 })
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

void MiniMusicPlayerMenu::OnDisable() {
    // The tween loops without end, so leaving it would add one more to the same view each time the
    // menu is enabled.
    if (scrollRect) Tween::KillAll(scrollRect->transform());
}

void MiniMusicPlayerMenu::Update() {
    if (!MusicPlayerManager::Instance()) return;
    // Comparing first means the text is set only when the track changes, not every frame.
    if (musicNameText && musicNameText->GetText() != MusicPlayerManager::CurrentMusicNAME)
        musicNameText->SetText(MusicPlayerManager::CurrentMusicNAME);
    SetShown(noTrack, MusicPlayerManager::CurrentMusicNAME.empty());
    // These icons follow the player's wish, so they can change before the speaker does, for
    // instance while a track is still loading.
    SetShown(playButtonIcon, !MusicPlayerManager::isPlaying);
    SetShown(pauseButtonIcon, MusicPlayerManager::isPlaying);
}

void MiniMusicPlayerMenu::PlayPause() {
    MusicPlayerManager::PlayPauseMusic();
}

void MiniMusicPlayerMenu::OpenMusicPlaylist() {
    // No panel has been created while instance is empty, and the click then does nothing.
    if (MusicPlayerUI::instance) MusicPlayerUI::instance->OpenOverUI();
}

}  // namespace KorvelStudios::MusicPlayer
