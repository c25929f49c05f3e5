/*
 * Gives the settings pages one life cycle and declares the four pages that follow it. The public
 * SetOpened and SaveSettings drive private virtual steps, so a page supplies its wiring, loading
 * and saving while the base keeps their order. The pages hold references to widgets that are
 * assigned from outside, and they use them without a null check, so these must be set before a
 * page is opened.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

class UISlider;
class UISwitch;
class UITab;

/// A page of the settings screen. It loads its widgets whenever it is shown; one never shown writes nothing.
class SettingsPage : public engine::Tracked {
public:
    engine::Ref<engine::SceneObject> panel;
    // Turns true at the first opening; until then SaveSettings does nothing.
    bool initialized = false;

    void SetOpened(bool value);
    /// Into the settings document, in memory.
    void SaveSettings();

private:
    // Runs once, before the first Load. It is empty by default for a page whose widgets need no
    // handlers, such as GameSettingsUIManager.
    virtual void Initialize() {}
    virtual void Load() = 0;
    virtual void Save() const = 0;
};

class GraphicsSettignsUI final : public SettingsPage {
public:
    engine::Ref<UISlider> resolution, trafficDensity, renderDistance;
    engine::Ref<UITab> lowQuality, midQuality, highQuality;
    engine::Ref<UITab> postProcessOff, postProcessLow, postProcessHigh;
    engine::Ref<UISwitch> shadows, batterySaver, speedLines, dustParticles;
    // Positions within the two tab groups above, counted from 0. Save writes these numbers.
    int currentQuality = 0, currentPostProcess = 0;

    void UpdateUI();
    void SetQuality(int q);
    void SetPostProcess(int p);
    void ApplySettings();

private:
    void Initialize() override;
    void Load() override;
    void Save() const override;
};

class AudioSettignsUI final : public SettingsPage {
public:
    engine::Ref<UISlider> master, vehicle, musicPlayer, musicMenu, sfx;

    void ApplySettings();

private:
    void Initialize() override;
    void Load() override;
    void Save() const override;
};

class ControlsSettingsUI final : public SettingsPage {
public:
    struct Cameras {
        engine::Ref<UISlider> firstPerson_Character, thirdPerson_Vehicle, firstPerson_Vehicle;
    };
    // The values are stored in the document and double as tab positions, so reordering them would
    // change the meaning of settings already saved.
    enum Scheme { kButtons, kSteeringWheel, kTilt };

    Cameras cameras;
    engine::Ref<UISlider> SteeringWheelSensiSlider, GyroSensiSlider;
    engine::Ref<UITab> buttonsScheme, steeringWheelScheme, gyroscopeScheme;
    // A tab by type, but used as a plain on/off setting; it is not part of the scheme group.
    engine::Ref<UITab> manualTransmission;
    engine::Ref<engine::SceneObject> SteeringWheelPanel, GyroPanel, CalibrateGyro;
    int scheme = kButtons;

    void UpdateUI();
    void SetScheme(int scheme_index);
    void ApplySettings() { SaveSettings(); }

private:
    void Initialize() override;
    void Load() override;
    void Save() const override;
};

class GameSettingsUIManager final : public SettingsPage {
public:
    engine::Ref<engine::ui::Toggle> HandsOnFirstPerson, CameraOnSteer, DinamicCamera;

    // Reads the document again, so toggle changes that were not saved are lost.
    void UpdateUI() { Load(); }

private:
    void Load() override;
    void Save() const override;
};

}  // namespace KorvelStudios
