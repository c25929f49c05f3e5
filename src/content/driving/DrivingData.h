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
    std::vector<Vantor::CameraPreset> views;
    float nearClip = 0.f, distanceToObstacle = 0.f;

    Vantor::VehicleDamageController::Settings damage;
    float engineHealth = 0.f, wheelHealth = 0.f, letteringHealth = 0.f;
    float worstBlow = 0.f;  ///< the largest share of an engine's or a wheel's health that one blow takes

    std::map<std::string, engine::ParticleSystem::Settings> particles;

    /// Read on first use.
    static const DrivingData& Get();
};

}  // namespace content
