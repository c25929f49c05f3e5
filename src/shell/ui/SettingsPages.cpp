/*
 * Moves settings between the widgets of each page and the settings document. Opening a page shows
 * its panel, connects its handlers the first time, and then loads the stored values on every
 * opening. Loading uses the setters that do not notify, so filling a page does not set off its own
 * handlers. Saving reads the widgets, and for tab groups the number kept beside them, into the
 * document. ApplyScreen then hands over to the manager, where a page calls it.
 */
#include "shell/ui/SettingsPages.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/ui/Toggle.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/SettingsData.h"
#include "shell/ui/GameSettignsUIManager.h"
#include "shell/ui/UISlider.h"
#include "shell/ui/UISwitch.h"
#include "shell/ui/UITab.h"

namespace KorvelStudios {

using namespace engine;

namespace {

// The stored number for dust switched on; off is stored as 0. Another number, such as 1, loads as
// off and is written back as 0 by the next save.
constexpr int kDustOn = 2;

using Choices = std::array<Ref<UITab>, 3>;

Json& Document() {
    return GameSettignsUIManager::data();
}

// Exactly the tab at `chosen` ends up on; a number outside 0 to 2 leaves all three off. Because
// the tabs are set without notifying, this does not come back through OnChoice.
void ShowChoice(const Choices& tabs, int chosen) {
    for (int index = 0; index < int(tabs.size()); ++index) tabs[index]->SetIsOnWithoutNotify(index == chosen);
}

/// Calls `choose` with the position of a tab that goes on.
void OnChoice(const Choices& tabs, Owner owner, const std::function<void(int)>& choose) {
    for (int index = 0; index < int(tabs.size()); ++index) {
        // Both captures are copies, because the handler runs long after this loop and the caller's
        // function object are gone.
        tabs[index]->onValueChanged.Connect(owner, [choose, index](bool on) {
            // Moving from one tab to another also reports the tab that goes off; ignoring that
            // report leaves one call for each choice.
            if (on) choose(index);
        });
    }
}

// Does nothing while there is no manager instance.
void ApplyScreen() {
    if (GameSettignsUIManager::instance) GameSettignsUIManager::instance->Apply();
}

}  // namespace

void SettingsPage::SetOpened(bool value) {
    panel->SetActive(value);
    // Closing only hides the panel: it neither saves nor discards what the widgets hold.
    if (!value) return;
    // The exchange sets the flag and returns its old value, so Initialize runs at the first
    // opening only. Connecting again would run each handler twice for one change.
    if (!std::exchange(initialized, true)) Initialize();
    Load();
}

void SettingsPage::SaveSettings() {
    // Before the first opening the widgets have not been loaded, and saving would put their
    // initial values over the stored ones.
    if (initialized) Save();
}

void GraphicsSettignsUI::Initialize() {
    // Sliders act when they are let go, so a drag saves and applies once and not at each step. The
    // tabs below only change the current choice, and the switches have no handler here; both are
    // read at the next save.
    for (const Ref<UISlider>& slider : {resolution, trafficDensity, renderDistance})
        slider->onRelease.Connect(this, [this](float) { ApplySettings(); });
    OnChoice({lowQuality, midQuality, highQuality}, this, [this](int choice) { SetQuality(choice); });
    OnChoice({postProcessOff, postProcessLow, postProcessHigh}, this, [this](int choice) { SetPostProcess(choice); });
}

void GraphicsSettignsUI::Load() {
    resolution->SetValueWithoutNotify(GraphicsData::resolution());
    // The limits go in before the value, so that the value is placed within the final range.
    renderDistance->SetRange(GraphicsData::kShortestRenderDistance, GraphicsData::kLongestRenderDistance);
    renderDistance->SetValueWithoutNotify(GraphicsData::render_distance());
    trafficDensity->SetValueWithoutNotify(GraphicsData::trafficDensity());
    batterySaver->SetIsOnWithoutNotify(GraphicsData::frame_limiter());
    shadows->SetIsOnWithoutNotify(GraphicsData::shadows());
    speedLines->SetIsOnWithoutNotify(GraphicsData::speedEffects());
    dustParticles->SetIsOnWithoutNotify(GraphicsData::dustParticles() == kDustOn);
    currentQuality = GraphicsData::quality();
    currentPostProcess = GraphicsData::post_process();
    // Comes after both current numbers are set, because it draws the tab groups from them.
    UpdateUI();
}

void GraphicsSettignsUI::Save() const {
    Document().Set("resolution", resolution->Value());
    Document().Set("render_distance", renderDistance->Value());
    Document().Set("framelimiter", batterySaver->isOn());
    // The tab groups are saved from the tracked numbers and not from the tabs, so a number outside
    // 0 to 2 survives a load and save even though no tab shows it.
    Document().Set("post_process", currentPostProcess);
    Document().Set("quality", currentQuality);
    Document().Set("shadows", shadows->isOn());
    Document().Set("traffic_density", trafficDensity->Value());
    Document().Set("speed_fx", speedLines->isOn());
    Document().Set("dust_particles", dustParticles->isOn() ? kDustOn : 0);
}

void GraphicsSettignsUI::UpdateUI() {
    ShowChoice({lowQuality, midQuality, highQuality}, currentQuality);
    ShowChoice({postProcessOff, postProcessLow, postProcessHigh}, currentPostProcess);
}

// Marks the choice in memory and redraws the group, which switches the other tabs off. The
// document does not change until SaveSettings runs.
void GraphicsSettignsUI::SetQuality(int q) {
    currentQuality = q;
    UpdateUI();
}

void GraphicsSettignsUI::SetPostProcess(int p) {
    currentPostProcess = p;
    UpdateUI();
}

void GraphicsSettignsUI::ApplySettings() {
    // Saving comes first, so that the document already holds the new values when the manager
    // applies them.
    SaveSettings();
    ApplyScreen();
}

void AudioSettignsUI::Initialize() {
    for (const Ref<UISlider>& slider : {master, vehicle, musicPlayer, musicMenu, sfx})
        slider->onRelease.Connect(this, [this](float) { ApplySettings(); });
}

void AudioSettignsUI::Load() {
    master->SetValueWithoutNotify(AudioData::master());
    sfx->SetValueWithoutNotify(AudioData::uisfx());
    vehicle->SetValueWithoutNotify(AudioData::vehicle());
    musicMenu->SetValueWithoutNotify(AudioData::menu_music());
    musicPlayer->SetValueWithoutNotify(AudioData::player_music());
}

void AudioSettignsUI::Save() const {
    Document().Set("MasterVolume", master->Value());
    Document().Set("UiSfxVolume", sfx->Value());
    Document().Set("VehicleVolume", vehicle->Value());
    Document().Set("MenuMusicVolume", musicMenu->Value());
    Document().Set("PlayerMusicVolume", musicPlayer->Value());
}

void AudioSettignsUI::ApplySettings() {
    ApplyScreen();
}

void ControlsSettingsUI::Initialize() {
    // The order must match the Scheme enum, because the position of the tab is taken as the
    // scheme: the wheel tab is at 1, which is kSteeringWheel.
    OnChoice({buttonsScheme, steeringWheelScheme, gyroscopeScheme}, this, [this](int choice) { SetScheme(choice); });
}

void ControlsSettingsUI::Load() {
    cameras.firstPerson_Character->SetValueWithoutNotify(ControlsData::cam_fp_char());
    cameras.thirdPerson_Vehicle->SetValueWithoutNotify(ControlsData::cam_tp_vehicle());
    cameras.firstPerson_Vehicle->SetValueWithoutNotify(ControlsData::cam_fp_vehicle());
    SteeringWheelSensiSlider->SetValueWithoutNotify(ControlsData::steer_sensi());
    GyroSensiSlider->SetValueWithoutNotify(ControlsData::gyro_sensi());
    // Must be set before UpdateUI, which may replace it on a device that cannot tilt.
    scheme = ControlsData::control_scheme_vehicle();
    manualTransmission->SetIsOnWithoutNotify(ControlsData::manual_transmission());
    UpdateUI();
}

void ControlsSettingsUI::Save() const {
    Document().Set("fp_char", cameras.firstPerson_Character->Value());
    Document().Set("tp_car", cameras.thirdPerson_Vehicle->Value());
    Document().Set("fp_car", cameras.firstPerson_Vehicle->Value());
    Document().Set("veh_squeme", scheme);
    Document().Set("steer_sensi", SteeringWheelSensiSlider->Value());
    Document().Set("gyro_sensi", GyroSensiSlider->Value());
    Document().Set("manual_trans", manualTransmission->isOn());
}

void ControlsSettingsUI::UpdateUI() {
    // Either source is enough to offer tilt steering.
    const bool canTilt = Device::Current().hasAccelerometer || Input::HasAccelerometer();
    // Changes the member and not just the display: a stored 2 becomes 1 on a device without an
    // accelerometer, and the next save writes that 1. It has to happen before the tabs and panels
    // below are set from `scheme`.
    if (!canTilt && scheme == kTilt) scheme = kSteeringWheel;
    // First, because a tab that is switched off tells its group nothing.
    gyroscopeScheme->object().SetActive(canTilt);
    ShowChoice({buttonsScheme, steeringWheelScheme, gyroscopeScheme}, scheme);
    SteeringWheelPanel->SetActive(scheme == kSteeringWheel);
    GyroPanel->SetActive(scheme == kTilt);
    CalibrateGyro->SetActive(scheme == kTilt);
}

// Unlike the graphics tabs, a scheme is saved as soon as it is picked. UpdateUI goes first, so
// that a scheme it had to replace is saved in its replaced form.
void ControlsSettingsUI::SetScheme(int scheme_index) {
    scheme = scheme_index;
    UpdateUI();
    SaveSettings();
}

void GameSettingsUIManager::Load() {
    // This page reads the document directly, so its three keys must stay the same here and in
    // Save. The argument is the fallback value: on.
    HandsOnFirstPerson->SetIsOnWithoutNotify(Document()["fpv_hands"].AsBool(true));
    CameraOnSteer->SetIsOnWithoutNotify(Document()["cam_steer_move"].AsBool(true));
    DinamicCamera->SetIsOnWithoutNotify(Document()["dinamic_cam"].AsBool(true));
}

void GameSettingsUIManager::Save() const {
    Document().Set("fpv_hands", HandsOnFirstPerson->IsOn());
    Document().Set("cam_steer_move", CameraOnSteer->IsOn());
    Document().Set("dinamic_cam", DinamicCamera->IsOn());
}

}  // namespace KorvelStudios
