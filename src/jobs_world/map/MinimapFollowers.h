#pragma once

#include "characters/walker/InitializeCharacter.h"
#include "jobs_world/map/MapParameters.h"

namespace KorvelStudios::Game::Map {

/// Widens the minimap with the car's speed.
class MinimapCarManager final : public MapItem {
public:
    bool isEnabled = false;  ///< the range follows a car now

    std::string ObjectID() const override { return "MinimapCarManager"; }
    void OnUpdate() override;
};

/// Moves or turns the minimap's camera with this object.
class UpdateMinimapCameraTransform final : public engine::Component {
public:
    enum class UpdateTransformMode { PositionAndRotation, Position, Rotation };

    UpdateTransformMode mode = UpdateTransformMode::PositionAndRotation;

private:
    /// After whatever moves this object.
    int ExecutionOrder() const override { return 2; }
    void Update() override;
};

/// Turns its object with the player's car while he drives, so that the route never flips behind it when the camera
/// looks back, and on foot as the main camera is turned, whichever camera that is at the moment.
class MinimapHeading final : public engine::Component {
    void Update() override;
};

}  // namespace KorvelStudios::Game::Map

namespace KorvelStudios {

/// The walker's plug-in that keeps the minimap over him.
class CharacterMapHelper final : public InitializeCharacter {
    void Update() override;
};

}  // namespace KorvelStudios
