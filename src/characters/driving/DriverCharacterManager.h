#pragma once

#include "characters/seated/SteeringWheelManager.h"

namespace KorvelStudios {

class CharacterDrivingPose;
class IKDriving;
class PlayerCharacter;

/// Seats the walker's own driver model in a car while he drives it, and tells it the steering wheel and the view.
class DriverCharacterManager : public engine::Component {
public:
    engine::Ref<KorvelStudios::SteeringWheelManager> SteeringWheelManager;  ///< found among the car's if unset
    bool currentFirstPersonState = false;  ///< the camera looks through the driver's eyes
    bool inPhotoMode = false;

    /// A copy of the character's driver model takes the seat. A character without one leaves it empty.
    void SpawnDriver(PlayerCharacter& playerCharacter);
    void DestroyDriver();
    /// Takes the flag that `CameraInVehicle::OnFirstCameraChange` raises.
    void UpdateFirstPersonState(bool firstPersonState);
    /// Draws or hides each seated body and head by the view, the setting and photo mode.
    void UpdateFirstPersonViewState();
    void SetupIKDriver(IKDriving& ik_driving_character);
    void SetupDriverPose(CharacterDrivingPose& drivingPose);

    void OnApplySettings();
    void OnPhotoModeUpdate(bool enabled);
    void SteeringWheelManager_OnSteeringSelect(SteeringWheelManager::SteeringWheel steering);

    /// The seated copy, while there is one.
    engine::Ref<engine::SceneObject> Driver() const { return driver_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    engine::Ref<engine::SceneObject> driver_;
};

}  // namespace KorvelStudios
