/*
 * Links an icon to its radar and, on a near tap, notifies the map screen and listeners before
 * showing that radar's panel.
 */
#include "jobs_world/radars/SpeedRadarMinimapIcon.h"

#include "jobs_world/map/MapUI.h"
#include "jobs_world/radars/SpeedRadarMapUI.h"
#include "jobs_world/radars/SpeedRadarTrigger.h"

using namespace engine;

namespace KorvelStudios {
namespace {
constexpr float kClickRadius = 75.f;  ///< metres
}

void SpeedRadarMinimapIcon::OnCreate() {
    // An assigned radar wins, then one found upwards, then one under the parent, even if inactive.
    if (!SpeedRadarTrigger) SpeedRadarTrigger = object().GetInParent<Triggers::SpeedRadarTrigger>();
    if (!SpeedRadarTrigger && transform().Parent())
        SpeedRadarTrigger =
            transform().Parent()->object().GetInChildren<Triggers::SpeedRadarTrigger>(Inactive::Include);
}

void SpeedRadarMinimapIcon::OnMapClick(Vec3 Point) {
    // This override replaces the base test, so canClick isn't consulted here.
    if (Game::Map::FlatDistance(transform().Position(), Point) >= kClickRadius) return;
    if (Game::Map::MapUI::instance) Game::Map::MapUI::instance->OnClickIcon(*this);
    OnMapClickEvent();
    if (SpeedRadarTrigger) SpeedRadarMapUI::ShowSpeedRadar(*SpeedRadarTrigger);
}

}  // namespace KorvelStudios
