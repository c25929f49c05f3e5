#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "vehicle/camera/CameraPreset.h"
#include "vehicle/damage/VehicleDamageController.h"

namespace content {

/// The camera, damage and particle files of assets/driving.
struct DrivingData {
    struct Part {
        float health = 0.f;
        float worstBlow = 0.f;  ///< the largest share of it that one blow takes
    };
    struct Panel {
        float health = 0.f;                        ///< before it comes loose
        float mass = 0.f;                          ///< kg
        float swing = 0.f;                         ///< degrees, once it is loose
        float hingeStrength = 0.f;                 ///< N
        float blownOffAt = 0.f, blownOffIn = 0.f;  ///< m/s, and seconds at that speed
    };

    std::vector<Vantor::CameraPreset> views;
    float nearClip = 0.f, distanceToObstacle = 0.f;

    Vantor::VehicleDamageController::Settings damage;
    Part motor, wheel;
    Panel bumper, bonnet;
    float glassHealth = 0.f;

    std::map<std::string, engine::ParticleSystem::Settings> particles;

    /// Read on first use.
    static const DrivingData& Get();
};

}  // namespace content
