/*
 * Works out one result from several reasons to pause. The setters change a flag and recompute from
 * all of them, so ending one reason does not resume the game while another holds. A running advert
 * stops time too, though it has no flag here.
 */
#include "shell/flow/PauseGameManager.h"

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "shell/adverts/AdManager.h"
#include "shell/menu/GameUI.h"
#include "shell/settings/AudioSettingsManager.h"

using namespace engine;

namespace KorvelStudios {

bool PauseGameManager::CanUnpause() {
    return !IsPlayerPaused && !GameUI::IsOverlappingUI();
}

void PauseGameManager::Initialize() {
    IsPlayerPaused = IsPaused = IsFreezed = isOverlapUI = false;
}

void PauseGameManager::SetPaused(bool paused) {
    IsPaused = paused;
    UpdatePaused();
}

void PauseGameManager::SetPlayerPaused(bool paused) {
    IsPlayerPaused = paused;
    UpdatePaused();
}

void PauseGameManager::SetFreeze(bool freeze) {
    IsFreezed = freeze;
    // Freezing leaves the HUDs alone. Unfreezing recomputes everything, since a panel may have
    // opened or closed meanwhile.
    if (freeze) {
        UpdateTimeScale();
    } else {
        UpdatePaused();
    }
}

void PauseGameManager::ForceResumeGame() {
    Initialize();
    UpdatePaused();
}

void PauseGameManager::UpdatePaused() {
    // Must be refreshed before UpdateTimeScale, which reads it through isGamePausedOrFreezed.
    isOverlapUI = GameUI::IsOverlappingUI();
    UpdateTimeScale();
    GameUI::OnPause(isOverlapUI || isGamePaused());
}

void PauseGameManager::UpdateTimeScale() {
    if (AdManager::isAdRunning || isGamePausedOrFreezed()) {
        Time::SetScale(0.f);
        AudioSettingsManager::OnPauseGame();
    } else {
        Time::SetScale(1.f);
        AudioSettingsManager::OnResumeGame();
        ui::EventSystem::SetSelected({});
    }
}

}  // namespace KorvelStudios
