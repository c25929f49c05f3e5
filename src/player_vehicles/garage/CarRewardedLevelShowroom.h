#pragma once

#include "engine/core/SceneObject.h"
#include "player_vehicles/garage/CarRewardedLevelData.h"

namespace engine {
class Rigidbody;
}

namespace KorvelStudios {

/// The stand in the main menu's hall where the free vehicles are shown, turned by dragging across the screen.
class CarRewardedLevelShowroom : public engine::Component {
public:
    /// Degrees a second at a full drag.
    static constexpr float kSpinSpeed = 500.f;

    static inline engine::Ref<CarRewardedLevelShowroom> instance;

    int currentVehicleIndex = 0;
    engine::Ref<engine::SceneObject> currentVehicleObject;
    engine::Ref<engine::Rigidbody> vehicleRB;
    engine::Ref<engine::Transform> spawnVehiclePoint;
    engine::Ref<engine::SceneObject> showroomObjects;  ///< shown only while the screen is open

    static std::shared_ptr<CarRewardedLevelData> dataSettings() { return CarRewardedLevelData::instance(); }
    /// Null for an empty list.
    const CarRewardedLevelData::VehicleReward* currentVehicleData() const;

    void SetEnabledShowroom(bool value);
    void SpawnVehicle(int index);
    void EnableAndShowSpecificVehicle(int index);
    void NextVehicle();
    void PreviousVehicle();
    void DeleteVehicle();
    void Disable();

private:
    void OnCreate() override;
    void Update() override;
    int Count() const;
};

}  // namespace KorvelStudios
