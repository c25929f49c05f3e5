#pragma once

#include "jobs_world/map/WorldMapIcon.h"

namespace KorvelStudios::Triggers {
class SpeedRadarTrigger;
}

namespace KorvelStudios {

/// A radar's icon. Tapped on the map, it shows the radar's tiers and record.
class SpeedRadarMinimapIcon : public Game::Map::WorldMapIcon {
public:
    engine::Ref<Triggers::SpeedRadarTrigger> SpeedRadarTrigger;

    void OnMapClick(engine::Vec3 Point) override;

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
