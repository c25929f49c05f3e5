/*
 * Shows or hides the grass groups by device level, and again whenever settings are applied, until
 * the component is disabled.
 */
#include "jobs_world/world/VegetationManager.h"

#include "shell/settings/AutoGraphics.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/SettingsData.h"

namespace KorvelStudios {

using AutoGraphics::deviceGraphicLevel;

void VegetationManager::Start() {
    if (deviceGraphicLevel <= 2) ShowGrass(false);
    LoadSettings();
    Settings::GameSettings::OnApplySettings.Connect(this, &VegetationManager::LoadSettings);
}

void VegetationManager::OnDisable() {
    Settings::GameSettings::OnApplySettings.Disconnect(this);
}

void VegetationManager::LoadSettings() {
    // Levels 3 and 4 alone follow the quality setting; lower ones keep the grass hidden by Start,
    // and higher ones keep the scene's state.
    if (deviceGraphicLevel == 3 || deviceGraphicLevel == 4) ShowGrass(GraphicsData::quality() > 1);
}

void VegetationManager::ShowGrass(bool shown) {
    for (const auto& group : grassGroups) group->SetActive(shown);
}

}  // namespace KorvelStudios
