/*
 * Places, pans and zooms the full map's camera and gives it a texture to draw into. Initialize
 * finds the camera and leaves the object off; switching it on makes a new texture, which screens
 * fetch through Picture. Code sets the range with SetCameraRange, while the player's zoom changes
 * only the camera itself.
 */
#include "jobs_world/map/MapCamera.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "jobs_world/map/GameMap.h"

using namespace engine;

namespace KorvelStudios::Game::Map {
namespace {

// Code may set a range up to 10000, but the player's zoom stops at 800.
constexpr float kClosestRange = 200.f, kFarthestZoom = 800.f, kFarthestRange = 10000.f;
constexpr float kMoveSeconds = 0.5f;

}  // namespace

bool MapCamera::isRendering() const {
    return m_camera && m_camera->Enabled();
}

RenderTexturePtr MapCamera::Picture() const {
    return m_camera ? m_camera->targetTexture : nullptr;
}

void MapCamera::Initialize() {
    isInitialized = canMove = true;
    m_camera = object().Get<Camera>();
    transform().SetRotation(FacingDown(0.f));
    m_camera->orthographicSize = currentCameraSize = defaultCameraRange;
    object().SetActive(false);
}

void MapCamera::SetEnabled(bool value) {
    isEnabled_ = value;
    object().SetActive(value);
    if (!value) return;
    // A move cut short by closing the map must not leave panning locked.
    canMove = true;
    ResetRenderTexture();
}

void MapCamera::ResetRenderTexture() {
    const RenderTexturePtr pattern = Assets::Find<RenderTexture>(kTextureAsset);
    if (!pattern) Log::Error("Render texture is null");
    // Without the asset a texture is still made, with 24 depth bits; only the error is logged.
    m_camera->targetTexture = std::make_shared<RenderTexture>(Screen::Size(), pattern ? pattern->DepthBits() : 24);
}

void MapCamera::SetPositionFromMinimap() {
    if (!GameMap::instance || !GameMap::instance->minimapCamera) return;
    SetCameraRange(defaultCameraRange);
    SetPositionFromWorld(GameMap::instance->minimapCamera->transform().Position());
}

void MapCamera::SetCameraRange(float range) {
    // Lets the range be set before GameMap has initialized the camera. Initialize resets the size
    // to the default, so it has to come before the next line.
    if (!m_camera) Initialize();
    m_camera->orthographicSize = currentCameraSize = Clamp(range, kClosestRange, kFarthestRange);
}

void MapCamera::SetPosition(Vec2 position) {
    transform().SetPose({position.x, kCameraHeight, position.y}, FacingDown(0.f));
}

void MapCamera::MoveTo(Vec2 position) {
    // Panning is ignored until the tween ends, otherwise both would write the position.
    canMove = false;
    Tween::Move(transform(), {position.x, kCameraHeight, position.y}, kMoveSeconds).OnComplete([this] {
        canMove = true;
    });
}

void MapCamera::MoveMapCamera(Vec2 delta) {
    if (canMove)
        transform().SetPosition(AtHeight(transform().Position() + Vec3(delta.x, 0.f, delta.y) * kStep, kCameraHeight));
}

void MapCamera::ZoomMap(float delta) {
    // A positive delta zooms in: 6 takes a range of 500 to 440. Even a delta of 0 clamps, so a
    // wider range set by code falls to 800 at the first call.
    m_camera->orthographicSize = Clamp(m_camera->orthographicSize - kStep * delta, kClosestRange, kFarthestZoom);
}

}  // namespace KorvelStudios::Game::Map
