#pragma once

#include <vector>

#include "engine/ui/Forward.h"
#include "vehicle/common/Singleton.h"

namespace Vantor {

class CarController;
class InitializePlayer;
class VehicleController;

/// Puts the player in a car, in a scene that has no car manager of its own, and lets him go from car to car.
class GameController final : public Singleton<GameController> {
public:
    static constexpr bool SplitScreen = false;

    engine::Ref<engine::ui::Text> TimeScaleText;  ///< optional
    /// The objects tagged "Respawn" when it is left empty.
    std::vector<engine::Ref<engine::Transform>> StartPositions;
    /// The scene's other cars follow those listed here.
    std::vector<engine::Ref<CarController>> AllCars;

    const engine::Ref<InitializePlayer>& Player1() const { return player_; }
    const engine::Ref<CarController>& PlayerCar1() const { return playerCar_; }
    const std::vector<engine::Ref<VehicleController>>& AllVehicles() const { return allVehicles_; }

    void UpdateSelectedCars() { player_ = UpdateSelectedCar(player_, playerCar_); }
    /// Makes the player when there is none.
    static engine::Ref<InitializePlayer> UpdateSelectedCar(engine::Ref<InitializePlayer> player,
                                                           engine::Ref<CarController> car);
    void SetNextCar();
    void RestartScene();
    void ChangeTimeScale(float delta);

private:
    void Start() override { TakeOverScene(); }

    void TakeOverScene();
    void FindCars();
    void SpawnFirstAvailableCar();
    engine::Routine TakeOverAfterLoad();

    engine::Ref<InitializePlayer> player_;
    engine::Ref<CarController> playerCar_;
    std::vector<engine::Ref<VehicleController>> allVehicles_;
};

}  // namespace Vantor
