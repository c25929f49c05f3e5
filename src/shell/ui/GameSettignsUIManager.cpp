/*
 * Switches between the pages of the settings screen and writes their values out. Each page copies
 * its controls into the settings through its own SaveSettings, and Apply then puts the whole set
 * into effect. Changing tab, closing and calibrating the gyro all go through Apply, so edits
 * survive without a separate save step.
 */
#include "shell/ui/GameSettignsUIManager.h"

#include "engine/platform/Clipboard.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "shell/flow/GameState.h"
#include "shell/menu/GameUI.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/SettingsData.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UITab.h"

namespace KorvelStudios {

using namespace engine;

Json& GameSettignsUIManager::data() {
    return Settings::GameSettings::settingsData;
}

void GameSettignsUIManager::OnPanelCreate() {
    if (!instance) instance = this;
}

void GameSettignsUIManager::Open() {
    UIPanel::Open();
    // Calls ShowPage rather than OpenTab, because there is nothing to apply yet. The tab button is
    // then set silently, so that it does not ask for the page a second time.
    ShowPage(kGraphics);
    firstTab->SetIsOnWithoutNotify(true);
    GameUI::CheckOverlappingUI();
    gameVersion->SetText(GameState::GameBuildVersionString());
    deviceId->SetText("DEVICE: " + Device::UniqueIdentifier());
}

void GameSettignsUIManager::Close() {
    UIPanel::Close();
    Apply();
    GameUI::CheckOverlappingUI();
}

void GameSettignsUIManager::OpenTab(int i) {
    // Saves before the page that was being edited is hidden.
    Apply();
    ShowPage(i);
}

void GameSettignsUIManager::ShowPage(int page) {
    graphicsUI.SetOpened(page == kGraphics);
    audioUI.SetOpened(page == kAudio);
    controlsUI.SetOpened(page == kControls);
    gameSettingsUI.SetOpened(page == kGameplay);
    othersPanel->SetActive(page == kOthers);
}

void GameSettignsUIManager::Apply() {
    // All four pages save, whichever is open, and they must do so before GameSettings::Apply,
    // which would otherwise work with the old values.
    graphicsUI.SaveSettings();
    controlsUI.SaveSettings();
    audioUI.SaveSettings();
    gameSettingsUI.SaveSettings();
    Settings::GameSettings::Apply();
}

void GameSettignsUIManager::CalibrateGyro() {
    ControlsData::SaveCurrentGyroCalibration();
    UIDialog::RequestShowDialog("Aviso", "O giroscópio foi calibrado com sucesso!");
    Apply();
}

void GameSettignsUIManager::CopyDeviceID() {
    Clipboard::SetText(Device::UniqueIdentifier());
    UIDialog::RequestShowDialog("Aviso", "Copiado com sucesso");
}

}  // namespace KorvelStudios
