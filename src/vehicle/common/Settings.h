#pragma once

#include <vector>

#include "engine/core/Template.h"

namespace Vantor {

enum class MeasurementSystem { KM, Mile };

struct GameSettings {
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    /// Where AI drivers look for other vehicles. It collides with nothing.
    int LayerForAiDetection = 0;
    std::vector<engine::Template> AvailableVehicles;

    static bool IsMobilePlatform();
};

struct ResourcesSettings {
    engine::Template PlayerControllerTemplate;
    engine::Template PlayerControllerTemplate_ForMobile;
    /// For a camera rig that has no camera.
    engine::Template VantorMainCamera;
    /// For a scene that has no GroundDetection.
    engine::Template DefaultGroundDetection;
};

/// The asset "Settings".
struct Settings {
    Vantor::GameSettings GameSettings;
    Vantor::ResourcesSettings ResourcesSettings;
};

/// The way to the settings asset, which is loaded on first use.
namespace B {

Vantor::Settings& Settings();
inline Vantor::GameSettings& GameSettings() {
    return Settings().GameSettings;
}
inline Vantor::ResourcesSettings& ResourcesSettings() {
    return Settings().ResourcesSettings;
}

}  // namespace B

}  // namespace Vantor
