#pragma once

#include "engine/math/Math.h"

/// The applied settings, for code that reads them every frame. They are refreshed by every load and save.
namespace KorvelStudios {

struct ControlsParameters {
    static inline float fp_cam_sensi = 1.f;
    static inline float fp_cam_veh_sensi = 1.f;
    static inline float tp_cam_veh_sensi = 1.f;
    static inline bool manual_transmission = false;
    static inline engine::Vec3 gyro_calibrated;  ///< the accelerometer reading that counts as level
    static inline float gyro_sensi = 1.f;
    static inline float steer_sensi = 1.f;
    static inline int control_scheme = 0;  ///< 0 buttons, 1 steering wheel, 2 tilt

    static void Load();
};

struct GameplaySettingsParameters {
    static inline bool fp_hands = true;
    static inline bool cam_move_on_steer = true;
    static inline bool cam_dinamic = true;

    static void Load();
};

struct GraphicsParameters {
    static inline float trafficDensity = 0.5f;
    static inline bool speedFx = true;
    static inline int DustParticles = 2;  ///< 0 off, 2 on

    static void Load();
};

}  // namespace KorvelStudios
