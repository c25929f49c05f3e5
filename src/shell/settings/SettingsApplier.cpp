/*
 * Keeps a component in step with the settings by listening to their signal only while enabled.
 */
#include "shell/settings/SettingsApplier.h"

#include "shell/settings/GameSettings.h"

using namespace engine;

namespace KorvelStudios {

void SettingsApplier::OnEnable() {
    // Before Start has run nothing is applied here; later enablings catch up on changes missed
    // while disconnected.
    if (initialized_) OnApplySettigns();
    Settings::GameSettings::OnApplySettings.Connect(this, &SettingsApplier::OnApplySettigns);
}

void SettingsApplier::Start() {
    initialized_ = true;
    OnApplySettigns();
}

void SettingsApplier::OnDisable() {
    Settings::GameSettings::OnApplySettings.Disconnect(this);
}

}  // namespace KorvelStudios
