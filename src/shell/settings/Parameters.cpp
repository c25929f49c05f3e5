/*
 * Copies values of the settings document into static fields, so that code reading them every frame
 * does no lookup by key. A change to the document shows in the fields only after the next Load.
 */
#include "shell/settings/Parameters.h"

#include "shell/settings/GameSettings.h"
#include "shell/settings/SettingsData.h"

using namespace engine;

namespace KorvelStudios {

void ControlsParameters::Load() {
    fp_cam_sensi = ControlsData::cam_fp_char();
    fp_cam_veh_sensi = ControlsData::cam_fp_vehicle();
    tp_cam_veh_sensi = ControlsData::cam_tp_vehicle();
    manual_transmission = ControlsData::manual_transmission();
    gyro_calibrated = ControlsData::GetGyroCalibration();
    gyro_sensi = ControlsData::gyro_sensi();
    steer_sensi = ControlsData::steer_sensi();
    control_scheme = ControlsData::control_scheme_vehicle();
}

void GameplaySettingsParameters::Load() {
    const Json& document = Settings::GameSettings::settingsData;
    // No fallback is passed here. It is GameSettingsData::CheckSettingsData that writes true for
    // an option that is not a boolean, so it has to run before this for the repair to count.
    fp_hands = document["fpv_hands"].AsBool();
    cam_move_on_steer = document["cam_steer_move"].AsBool();
    cam_dinamic = document["dinamic_cam"].AsBool();
}

void GraphicsParameters::Load() {
    trafficDensity = GraphicsData::trafficDensity();
    speedFx = GraphicsData::speedEffects();
    DustParticles = GraphicsData::dustParticles();
}

}  // namespace KorvelStudios
