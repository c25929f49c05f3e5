#pragma once

#include "jobs_world/map/MapCamera.h"
#include "jobs_world/map/MapParameters.h"
#include "jobs_world/map/MinimapCamera.h"

namespace KorvelStudios::Game::Map {

/// Owns the two map cameras, which it finds among its children, and updates every registered map item.
class GameMap final : public engine::Component {
public:
    static inline engine::Ref<GameMap> instance;

    engine::Ref<MinimapCamera> minimapCamera;
    engine::Ref<Map::MapCamera> mapCamera;

    // All three are safe in a scene without a map.
    static engine::Ref<Map::MapCamera> MapCamera() { return instance ? instance->mapCamera : nullptr; }
    /// The full map's while that is on, else the minimap's.
    static engine::Ref<engine::Camera> currentMapCamera();
    static void SetCameraMapEnabled(bool value);

private:
    void OnCreate() override;
    void Start() override { MapParameters::hideOthers = false; }
    void Update() override;
};

}  // namespace KorvelStudios::Game::Map
