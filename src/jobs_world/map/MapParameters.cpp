/*
 * Works out icon yaw and scale for the shown map, and keeps the registry of items that GameMap
 * updates.
 */
#include "jobs_world/map/MapParameters.h"

#include "engine/render/Camera.h"
#include "jobs_world/map/GameMap.h"

using namespace engine;

namespace KorvelStudios::Game::Map {

float YawOf(const Transform& transform) {
    // Right stays level however far something is pitched.
    const Vec3 right = transform.Right();
    // A right vector of (0, 0, -1) gives atan2(1, 0), a yaw of 90 degrees.
    return std::atan2(-right.z, right.x) * kRadToDeg;
}

float IconYaw(IconRotationMode mode, const Transform& own) {
    if (mode == IconRotationMode::Local) return YawOf(own);
    if (mode == IconRotationMode::Camera && MapParameters::cameraYawThisPass) return *MapParameters::cameraYawThisPass;
    const Ref<Camera> camera = mode == IconRotationMode::Camera ? GameMap::currentMapCamera() : nullptr;
    // World mode has no camera here and so gets 0, as does Camera mode in a scene without a map.
    return camera ? YawOf(camera->transform()) : 0.f;
}

void MapParameters::UpdateValues() {
    WorldMapIconScale = MapEnabled() ? MapCamera::currentCameraSize / 10.f : MinimapCamera::currentCameraSize / 3.333f;
}

bool MapParameters::MapEnabled() {
    const Ref<MapCamera> camera = GameMap::MapCamera();
    return camera && camera->isEnabled();
}

void MapItem::Start() {
    hasInitialized = true;
    // An OnEnable that ran before Start was skipped, so registration is made up for here. The
    // qualified call bypasses overrides in derived classes.
    MapItem::OnEnable();
}

void MapItem::OnEnable() {
    if (hasInitialized) MapParameters::mapComponents.try_emplace(ObjectID(), this);
}

void MapItem::OnDisable() {
    MapParameters::mapComponents.erase(ObjectID());
}

}  // namespace KorvelStudios::Game::Map
