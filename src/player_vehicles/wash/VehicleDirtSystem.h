#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace Vantor {
class VehicleController;
class Wheel;
}  // namespace Vantor

namespace KorvelStudios {

class VehicleData;

namespace Vehicles {
class VehicleMaterialManager;
}

/// The dust on a player's car. It settles while the car drives on desert ground, shows on the body and the wheels, and
/// lives in the garage entry as "dirt_level".
class VehicleDirtSystem : public engine::Component {
public:
    static constexpr float kCheckSeconds = 0.2f;  ///< of game time between two checks
    static constexpr float kStillSpeed = 0.2f;    ///< m/s below which nothing settles
    static constexpr float kFullSpeed = 5.f;      ///< m/s from which it settles fastest
    static constexpr float kLoadDelay = 0.1f;     ///< seconds of game time after the first frame
    static inline const char* dirt_level_key = "dirt_level";

    engine::Ref<Vantor::VehicleController> vehicle;
    engine::Ref<VehicleData> vehicleData;
    float dustLevel = 0.f;  ///< 0..1
    engine::Ref<Vehicles::VehicleMaterialManager> vehicleMaterialManager;
    bool canDirt = true;
    float frame_time = 0.f;

    float dirtPercent() const { return dustLevel; }
    /// Stored and saved at once.
    void CleanNow();
    /// Shown, not stored.
    void SetDirtLevel(float value);
    void SaveData();
    void LoadData();
    void ApplyToMaterial();
    void FastWash() {}

private:
    void Start() override;
    void Update() override;
    void CheckDust();
    bool OnDesert() const;

    std::vector<engine::Ref<Vantor::Wheel>> wheels_;
    bool loaded_ = false;
};

}  // namespace KorvelStudios
