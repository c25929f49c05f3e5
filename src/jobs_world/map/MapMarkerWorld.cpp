/*
 * Keeps the player's marked destination, its icon and its flag in step, and has the route
 * recalculated when a marker is placed.
 */
#include "jobs_world/map/MapMarkerWorld.h"

#include "jobs_world/map/MinimapRoute.h"
#include "jobs_world/map/WorldMapIcon.h"

namespace KorvelStudios {

using namespace Game::Map;

void MapMarkerWorld::OnCreate() {
    if (!Instance) Instance = this;
    markerIcon->object().SetActive(false);
    // The flag is static and outlives the scene, so a new scene has to clear it.
    markerEnabled = false;
}

void MapMarkerWorld::MarkerAtPosition(engine::Vec3 position) {
    if (!Instance) return;
    Instance->markerIcon->transform().SetPosition(AtHeight(position, kIconHeight));
    destination = engine::Flat(position);
    Instance->markerIcon->object().SetActive(true);
    markerEnabled = true;
    // Comes last, so the refresh finds the new destination and flag in place.
    if (MinimapRoute::instance) MinimapRoute::instance->RefreshRoute();
}

void MapMarkerWorld::DisableMarker() {
    DisableMarkerObj();
    if (Instance) markerEnabled = false;
}

void MapMarkerWorld::DisableMarkerObj() {
    if (Instance) Instance->markerIcon->object().SetActive(false);
}

}  // namespace KorvelStudios
