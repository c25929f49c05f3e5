#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

namespace Game::Map {
class WorldMapIcon;
}

/// The destination that the player marked on the map. The GPS leads there while no job has a route.
class MapMarkerWorld final : public engine::Component {
public:
    static inline engine::Ref<MapMarkerWorld> Instance;
    static inline engine::Vec3 destination;
    static inline bool markerEnabled = false;

    engine::Ref<Game::Map::WorldMapIcon> markerIcon;

    static void MarkerAtPosition(engine::Vec3 position);
    static void DisableMarker();
    /// Hides the icon only: the GPS still leads there.
    static void DisableMarkerObj();

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
