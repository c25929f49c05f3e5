#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/data/Json.h"

namespace KorvelStudios::Settings {

/// Keeps the player's settings document. Read it through SettingsData.h, or every frame through Parameters.h.
class GameSettings : public engine::Component {
public:
    static inline engine::Ref<GameSettings> instance;
    /// The document and the parameter caches already hold the new values.
    static inline engine::Signal<> OnApplySettings;
    static inline engine::Json settingsData = engine::Json::Object();

    /// Without a readable document it makes and stores one that suits the device.
    static void LoadPrefs();
    static void SavePrefs();
    static void Apply();
    static void LoadParameters();

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios::Settings
