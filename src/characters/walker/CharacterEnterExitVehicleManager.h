#pragma once

#include "characters/walker/CharacterDetector.h"
#include "characters/walker/InitializeCharacter.h"
#include "kits/character/InputHandler.h"

namespace Vantor {
class VehicleController;
}

namespace KorvelStudios {

/// Gets the walker into the vehicle he faces, and back out beside it. It must be below the CharacterControllerManager.
class CharacterEnterExitVehicleManager : public InitializeCharacter {
public:
    /// Seconds on foot before he may get in: the key that got him out is still down.
    static constexpr float safeTime = 0.5f;

    engine::LayerMask ObstacleLayers = 0;  ///< what blocks a way out
    kits::InputHandlerSettings inputHandlerSettings;

    /// Of the scene's walker; empty when there is none.
    static engine::Ref<CharacterEnterExitVehicleManager> Find();

    engine::Ref<Vantor::VehicleController> nearVehicle() const { return nearVehicle_; }
    engine::Ref<Vantor::VehicleController> currentVehicle() const { return currentVehicle_; }
    /// Without a vehicle, where the character stands.
    engine::Vec3 GetVehicleExitPosition(engine::Ref<Vantor::VehicleController> vehicle) const;

    bool Initialize(engine::Ref<PlayerCharacter> character) override;
    void Uninitialize() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    void StopListeningToVehicles();
    void OnFaced(CharacterDetector::DetectInfo info);
    void OnTurnedAway(CharacterDetector::DetectInfo info);
    void PlayerCarManager_OnEnterVehicle(engine::Ref<Vantor::VehicleController> vehicle);
    void PlayerCarManager_OnExitVehicle(engine::Ref<Vantor::VehicleController> vehicle);
    void TeleportCharacterToSideVehicle(Vantor::VehicleController& vehicle);

    engine::Ref<Vantor::VehicleController> nearVehicle_, currentVehicle_;
    float lapsedTime_ = 0.f;
};

}  // namespace KorvelStudios
