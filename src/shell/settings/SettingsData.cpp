/*
 * Reads the settings document by key and gives callers typed values, with many numbers clamped at
 * the moment of reading: a bad number may stay in the document, but the clamped readers do not
 * pass it on. SetNewData writes starting values into a new document, and CheckSettingsData mends
 * an existing one. Everything works on the one shared document, so a write here is seen by the
 * next read.
 */
#include "shell/settings/SettingsData.h"

#include "engine/input/Input.h"
#include "engine/render/Quality.h"
#include "shell/settings/GameSettings.h"

using namespace engine;

namespace KorvelStudios {

namespace {

// SetNewData and CheckSettingsData both walk this list, so a key added here gets a starting value
// and a repair at once.
constexpr const char* kCameraSensitivities[] = {"fp_char", "tp_car", "fp_car"};
constexpr const char* kGameplayOptions[] = {"fpv_hands", "cam_steer_move", "dinamic_cam"};

// Returns a reference, since the Set calls below must reach the shared document and not a copy.
Json& Document() {
    return Settings::GameSettings::settingsData;
}

// The fallback stands in for a missing value and is clamped like a stored one: 1.4 reads as 1,
// -0.2 as 0.
float Share(std::string_view key, float fallback = 0.f) {
    return Clamp01(Document()[key].AsFloat(fallback));
}

// A missing key reads as 0, which is how CheckSettingsData finds it. A stored 5 reads as 3.
float Sensitivity(std::string_view key) {
    return Clamp(Document()[key].AsFloat(), 0.f, ControlsData::kHighestSensitivity);
}

int OneOfThree(std::string_view key) {
    return Clamp(Document()[key].AsInt(), 0, 2);
}

void SetGyroCalibration(Vec3 level) {
    Document().Set("gyro_calibration", Json::Object({{"x", level.x}, {"y", level.y}, {"z", level.z}}));
}

}  // namespace

int GraphicsData::quality() {
    // The upper end follows the number of quality levels, so the result is a valid level even if
    // the document holds a larger one.
    return Clamp(Document()["quality"].AsInt(), 0, Quality::kLevelCount - 1);
}

float GraphicsData::resolution() {
    return Share("resolution");
}

bool GraphicsData::frame_limiter() {
    return Document()["framelimiter"].AsBool();
}

float GraphicsData::render_distance() {
    // With no stored value the distance is 200. A stored 50 becomes 130 and a stored 800 becomes
    // 600.
    return Clamp(Document()["render_distance"].AsFloat(200.f), kShortestRenderDistance, kLongestRenderDistance);
}

int GraphicsData::post_process() {
    return OneOfThree("post_process");
}

bool GraphicsData::shadows() {
    return Document()["shadows"].AsBool();
}

float GraphicsData::trafficDensity() {
    return Share("traffic_density", 0.5f);
}

bool GraphicsData::speedEffects() {
    return Document()["speed_fx"].AsBool(true);
}

int GraphicsData::dustParticles() {
    return Document()["dust_particles"].AsInt(2);
}

float ControlsData::cam_fp_char() {
    return Sensitivity("fp_char");
}

float ControlsData::cam_tp_vehicle() {
    return Sensitivity("tp_car");
}

float ControlsData::cam_fp_vehicle() {
    return Sensitivity("fp_car");
}

int ControlsData::control_scheme_vehicle() {
    return OneOfThree("veh_squeme");
}

float ControlsData::steer_sensi() {
    return Sensitivity("steer_sensi");
}

float ControlsData::gyro_sensi() {
    return Sensitivity("gyro_sensi");
}

bool ControlsData::manual_transmission() {
    return Document()["manual_trans"].AsBool();
}

Vec3 ControlsData::GetGyroCalibration() {
    const Json level = Document()["gyro_calibration"];
    return {level["x"].AsFloat(), level["y"].AsFloat(), level["z"].AsFloat()};
}

void ControlsData::SetNewData() {
    for (const char* key : kCameraSensitivities) Document().Set(key, 1);
    Document().Set("veh_squeme", 0);
    Document().Set("steer_sensi", 1);
    Document().Set("gyro_sensi", 1);
    Document().Set("manual_trans", false);
    SetGyroCalibration(kZero);
}

void ControlsData::CheckSettingsData() {
    // The test uses the clamped reading, so a negative value such as -1 also counts as 0 and is
    // replaced by 1.
    for (const char* key : kCameraSensitivities)
        if (Sensitivity(key) == 0.f) Document().Set(key, 1);
}

void ControlsData::SaveCurrentGyroCalibration() {
    // Only the document changes here; ControlsParameters::gyro_calibrated keeps the former level
    // until its next Load.
    SetGyroCalibration(Input::Acceleration());
}

float AudioData::master() {
    return Share("MasterVolume");
}

float AudioData::vehicle() {
    return Share("VehicleVolume");
}

float AudioData::uisfx() {
    return Share("UiSfxVolume");
}

float AudioData::menu_music() {
    return Share("MenuMusicVolume");
}

float AudioData::player_music() {
    return Share("PlayerMusicVolume");
}

void AudioData::SetNewData() {
    for (const char* key : {"MasterVolume", "UiSfxVolume", "VehicleVolume", "MenuMusicVolume", "PlayerMusicVolume"}) {
        Document().Set(key, 1);
    }
}

void GameSettingsData::SetNewData() {
    for (const char* key : kGameplayOptions) Document().Set(key, true);
}

void GameSettingsData::CheckSettingsData() {
    // Tests the type and not the value, because a stored false is a choice to be kept.
    for (const char* key : kGameplayOptions)
        if (!Document()[key].IsBool()) Document().Set(key, true);
}

}  // namespace KorvelStudios
