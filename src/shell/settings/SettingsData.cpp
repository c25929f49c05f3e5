#include "shell/settings/SettingsData.h"

#include "engine/input/Input.h"
#include "engine/render/Quality.h"
#include "shell/settings/GameSettings.h"

using namespace engine;

namespace KorvelStudios {

namespace {

constexpr const char* kCameraSensitivities[] = {"fp_char", "tp_car", "fp_car"};
constexpr const char* kGameplayOptions[] = {"fpv_hands", "cam_steer_move", "dinamic_cam"};

Json& Document() {
    return Settings::GameSettings::settingsData;
}

void SetGyroCalibration(Vec3 level) {
    Document().Set("gyro_calibration", Json::Object({{"x", level.x}, {"y", level.y}, {"z", level.z}}));
}

}  // namespace

int GraphicsData::quality() {
    return Clamp(Document()["quality"].AsInt(), 0, Quality::kLevelCount - 1);
}

float GraphicsData::resolution() {
    return Document()["resolution"].AsFloat();
}

bool GraphicsData::frame_limiter() {
    return Document()["framelimiter"].AsBool();
}

float GraphicsData::render_distance() {
    return Document()["render_distance"].AsFloat(200.f);
}

int GraphicsData::post_process() {
    return Document()["post_process"].AsInt();
}

bool GraphicsData::shadows() {
    return Document()["shadows"].AsBool();
}

float GraphicsData::trafficDensity() {
    return Document()["traffic_density"].AsFloat(0.5f);
}

bool GraphicsData::speedEffects() {
    return Document()["speed_fx"].AsBool(true);
}

int GraphicsData::dustParticles() {
    return Document()["dust_particles"].AsInt(2);
}

float ControlsData::cam_fp_char() {
    return Document()["fp_char"].AsFloat();
}

float ControlsData::cam_tp_vehicle() {
    return Document()["tp_car"].AsFloat();
}

float ControlsData::cam_fp_vehicle() {
    return Document()["fp_car"].AsFloat();
}

int ControlsData::control_scheme_vehicle() {
    return Document()["veh_squeme"].AsInt();
}

float ControlsData::steer_sensi() {
    return Document()["steer_sensi"].AsFloat();
}

float ControlsData::gyro_sensi() {
    return Document()["gyro_sensi"].AsFloat();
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
    for (const char* key : kCameraSensitivities)
        if (Document()[key].AsFloat() == 0.f) Document().Set(key, 1);
}

void ControlsData::SaveCurrentGyroCalibration() {
    SetGyroCalibration(Input::Acceleration());
}

float AudioData::master() {
    return Document()["MasterVolume"].AsFloat();
}

float AudioData::vehicle() {
    return Document()["VehicleVolume"].AsFloat();
}

float AudioData::uisfx() {
    return Document()["UiSfxVolume"].AsFloat();
}

float AudioData::menu_music() {
    return Document()["MenuMusicVolume"].AsFloat();
}

float AudioData::player_music() {
    return Document()["PlayerMusicVolume"].AsFloat();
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
    for (const char* key : kGameplayOptions)
        if (!Document()[key].IsBool()) Document().Set(key, true);
}

}  // namespace KorvelStudios
