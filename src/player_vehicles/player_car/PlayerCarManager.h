#pragma once

#include "engine/core/Signal.h"
#include "player_vehicles/player_car/PlayerCarState.h"
#include "player_vehicles/player_car/VehicleComponents.h"
#include "vehicle/player/InitializePlayer.h"

namespace Vantor {
class CarController;
class PlayerController;
}  // namespace Vantor

namespace KorvelStudios {

/// Owns the player's car in the open world: spawns it where it was left, knows which car he drives, and tells the rest
/// of the game when he gets in or out. The scene must hold a Vantor::PlayerController by this component's first frame.
class PlayerCarManager : public Vantor::InitializePlayer {
public:
    static inline engine::Ref<PlayerCarManager> instance;
    static inline PlayerCarState playerCarState;
    static inline VehicleComponents playerOwnVehicle;         ///< the garage car spawned in this scene
    static inline VehicleComponents playerControlledVehicle;  ///< the car taken most recently
    /// The car that the world follows: the one taken last, else the own. Its position and tilt are refreshed every
    /// frame.
    static inline VehicleComponents player_targetVehicle;

    /// The own car was spawned, or the player took a car.
    static inline engine::Signal<VehicleComponents> OnUpdateVehicle;
    static inline engine::Signal<engine::Ref<Vantor::VehicleController>> OnEnterVehicle;
    static inline engine::Signal<engine::Ref<Vantor::VehicleController>> OnExitVehicle;

    /// Where the own car starts when no pose is remembered.
    engine::Ref<engine::Transform> initialVehiclePosition;

    static engine::Ref<Vantor::PlayerController> Vantor_PlayerController();
    static bool IsPlayerInVehicle();

    static void SpawnCurrentSelectedVehicle(engine::Vec3 position, engine::Quat rotation, bool enter);
    static void EnterVehicle(Vantor::VehicleController& vehicle);
    static void EnterVehicle(engine::SceneObject& vehicle);
    static void ExitVehicle();

    /// Stops the car and puts it at the pose.
    static void SetVehiclePosition(const VehicleComponents& record, engine::Vec3 position, engine::Quat rotation);
    /// Moves the followed car to a free spot nearby, behind a fade.
    static void ResetPlayerVehiclePosition();
    /// Remembers the own car's pose in playerCarState.
    static void Save();

    static void Delete_ControlledVehicle();
    static void DeleteVehicle(engine::SceneObject& vehicleObj);

    bool Initialize(engine::Ref<Vantor::VehicleController> vehicle) override;
    void Uninitialize() override;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RegisterWithController();
};

}  // namespace KorvelStudios
