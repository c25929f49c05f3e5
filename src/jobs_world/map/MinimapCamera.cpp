/*
 * Registers the first minimap camera as the shared instance, destroys later ones, and mirrors its
 * orthographic size in a static for other readers.
 */
#include "jobs_world/map/MinimapCamera.h"

#include "engine/render/Camera.h"

namespace KorvelStudios::Game::Map {

void MinimapCamera::OnCreate() {
    if (Instance) return engine::Destroy(object());
    Instance = this;
    m_camera = object().Get<engine::Camera>();
    currentCameraSize = m_camera->orthographicSize;
}

void MinimapCamera::SetRange(float range) {
    m_camera->orthographicSize = currentCameraSize = range;
}

}  // namespace KorvelStudios::Game::Map
