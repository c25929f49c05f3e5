#pragma once

#include "jobs_world/map/MapParameters.h"

namespace KorvelStudios::Game::Map {

/// The player's arrow, and while he walks the icon of his car.
class MinimapPlayerIcon final : public MapItem {
public:
    engine::Ref<engine::Transform> playerIcon, carIndicatorIcon;
    bool insideCar = false;

    std::string ObjectID() const override { return "PlayerIcon"; }
    void OnUpdate() override;

private:
    void Place();
    void Resize();
};

/// An icon for the player's car alone, with one look while he drives it and another while it is parked.
class WorldCarIcon final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target_car;
    engine::Ref<engine::SceneObject> iconCar;        ///< while he drives
    engine::Ref<engine::SceneObject> iconPlayerCar;  ///< while he is out of it
    IconRotationMode rotationMode = IconRotationMode::Local;
    bool carIsPlayer = false;

private:
    void OnCreate() override;
    void LateUpdate() override;
    bool FindCar();
    void Resize();
};

}  // namespace KorvelStudios::Game::Map
