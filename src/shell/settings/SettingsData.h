#pragma once

#include "engine/math/Math.h"

/// Typed views of the settings document. A value of the wrong type reads as a missing one, and a number is held within
/// what the settings screen can choose.
namespace KorvelStudios {

namespace GraphicsData {
inline constexpr float kShortestRenderDistance = 130.f, kLongestRenderDistance = 600.f;  ///< metres

int quality();  ///< 0 low, 1 medium, 2 high
float resolution();
bool frame_limiter();
float render_distance();
int post_process();  ///< 0 off, 1 low, 2 high
bool shadows();
float trafficDensity();
bool speedEffects();
int dustParticles();
}  // namespace GraphicsData

namespace ControlsData {
inline constexpr float kHighestSensitivity = 3.f;

float cam_fp_char();
float cam_tp_vehicle();
float cam_fp_vehicle();
int control_scheme_vehicle();  ///< 0 buttons, 1 steering wheel, 2 tilt
float steer_sensi();
float gyro_sensi();
bool manual_transmission();
engine::Vec3 GetGyroCalibration();

void SetNewData();
/// A camera sensitivity that is missing or 0 becomes 1.
void CheckSettingsData();
void SaveCurrentGyroCalibration();
}  // namespace ControlsData

namespace AudioData {
float master();
float vehicle();
float uisfx();
float menu_music();
float player_music();

void SetNewData();
}  // namespace AudioData

namespace GameSettingsData {
void SetNewData();
/// An option that is missing is switched on.
void CheckSettingsData();
}  // namespace GameSettingsData

}  // namespace KorvelStudios
