#pragma once

#include "characters/first_person/PlayerController.h"

namespace Vantor {
class VehicleController;
}

namespace KorvelStudios {

/// Where the first-person walker was left. It outlives scenes but is never written to the profile.
struct PlayerState {
    engine::Vec3 lastPlayerPosition = engine::kZero;
    engine::Vec2 lastPlayerRotation{0.f};  ///< yaw and pitch

    bool hasSavedPosition() const { return engine::SqrLength(lastPlayerPosition) >= 1e-10f; }
    void Reset() { *this = {}; }
};

/// Knows the scene's first-person walker, remembers his pose, and moves him in and out of vehicles. A step whose
/// walker, panel, camera or car is missing is skipped.
class CharacterManager : public engine::Component {
public:
    static inline engine::Ref<CharacterManager> instance;
    static inline PlayerState playerState;

    engine::Ref<Character::PlayerController> localCharacter;
    engine::Ref<BrambleInputs> characterInputs;
    engine::Ref<Vantor::VehicleController> playerControllVehicle;
    engine::LayerMask ExitCheckLayerMask = 0;  ///< what blocks a way out of a vehicle

    /// The local character of the scene's manager; empty without either.
    static engine::Ref<Character::PlayerController> Walker() { return instance ? instance->localCharacter : nullptr; }

    void Initialize(Character::PlayerController& characterController);
    /// Remembers the walker's last safe pose in playerState.
    static void Save();

    static void EnterVehicle(Vantor::VehicleController& vehicle);
    static void ExitVehicle(Vantor::VehicleController& vehicle);
    /// Puts the walker beside the player's own car, behind a fade.
    static void TeleportToPlayerVehicle();
    static engine::Vec3 GetVehicleExitPosition(Vantor::VehicleController& vehicle);

    /// After the walker has registered and taken his view from the scene.
    int ExecutionOrder() const override { return 10; }

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace KorvelStudios
