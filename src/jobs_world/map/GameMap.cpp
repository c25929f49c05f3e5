/*
 * Sets up the two map cameras and runs the map's frame: the icon scale and camera yaw are worked
 * out first, then the registered items update against them.
 */
#include "jobs_world/map/GameMap.h"

using namespace engine;

namespace KorvelStudios::Game::Map {

void GameMap::OnCreate() {
    // A second map destroys its own object and leaves the first one's cameras and registry alone.
    if (instance) return Destroy(object());
    instance = this;
    minimapCamera = object().GetInChildren<MinimapCamera>(Inactive::Include);
    mapCamera = object().GetInChildren<Map::MapCamera>(Inactive::Include);
    mapCamera->Initialize();
    MapParameters::Initialize();
    MapParameters::UpdateValues();
}

void GameMap::Update() {
    MapParameters::UpdateValues();
    MapParameters::cameraYawThisPass = IconYaw(IconRotationMode::Camera, transform());
    for (const auto& [key, item] : MapParameters::mapComponents)
        if (item) item->OnUpdate();
    // Cleared so that calls outside this pass read the camera's live yaw.
    MapParameters::cameraYawThisPass.reset();
}

Ref<Camera> GameMap::currentMapCamera() {
    // MapEnabled is true only when instance exists, so this needs no check of its own.
    if (MapParameters::MapEnabled()) return instance->mapCamera->m_camera;
    return instance && instance->minimapCamera ? instance->minimapCamera->m_camera : nullptr;
}

void GameMap::SetCameraMapEnabled(bool value) {
    if (const auto camera = MapCamera()) camera->SetEnabled(value);
}

}  // namespace KorvelStudios::Game::Map
