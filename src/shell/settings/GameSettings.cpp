#include "shell/settings/GameSettings.h"

#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "shell/Persistent.h"
#include "shell/settings/AutoGraphics.h"
#include "shell/settings/GraphicsWarmUp.h"
#include "shell/settings/Parameters.h"
#include "shell/settings/SettingsData.h"

using namespace engine;

namespace KorvelStudios::Settings {

namespace {

constexpr std::string_view kPreference = "game_settings";

}  // namespace

void GameSettings::OnCreate() {
    if (KeepFirstInstance(instance, *this)) LoadPrefs();
    AutoGraphics::AutoGraphicsDetect();
}

void GameSettings::LoadPrefs() {
    settingsData = Json::Parse(Preferences::GetString(kPreference));
    if (settingsData.IsObject()) {
        GameSettingsData::CheckSettingsData();
        ControlsData::CheckSettingsData();
        LoadParameters();
        return;
    }
    settingsData = Json::Object();
    AudioData::SetNewData();
    ControlsData::SetNewData();
    AutoGraphics::SaveAutoGraphics();
    GraphicsWarmUp::Arm(Graphics::IsSoftware());
    GameSettingsData::SetNewData();
    SavePrefs();
}

void GameSettings::SavePrefs() {
    Preferences::SetString(kPreference, settingsData.ToText());
    LoadParameters();
}

void GameSettings::Apply() {
    SavePrefs();
    // The last settings' shaders would otherwise stay compiled beside the new ones until the next scene. Those that the
    // new settings share are kept: compiled again, each would pass through the compiler's working memory once more.
    Graphics::ForgetUnusedShaders();
    OnApplySettings();
}

void GameSettings::LoadParameters() {
    ControlsParameters::Load();
    GameplaySettingsParameters::Load();
    GraphicsParameters::Load();
}

}  // namespace KorvelStudios::Settings
