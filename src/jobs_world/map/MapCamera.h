#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace KorvelStudios::Game::Map {

/// The full map's camera. Its object is active only while a screen shows it. A range is half the view's height in
/// metres.
class MapCamera final : public engine::Component {
public:
    static constexpr const char* kTextureAsset = "Minimap/RenderTextures/Map_Render_Texture";
    static constexpr float defaultCameraRange = 500.f;
    /// The range that was last set by code. Zooming leaves it alone, so icons grow as the player zooms in.
    static inline float currentCameraSize = defaultCameraRange;

    engine::Ref<engine::Camera> m_camera;
    bool isInitialized = false;
    bool canMove = true;  ///< false while MoveTo is under way

    bool isEnabled() const { return isEnabled_; }
    bool isRendering() const;
    /// Null until it is first switched on.
    std::shared_ptr<engine::RenderTexture> Picture() const;

    void Initialize();
    void SetEnabled(bool value);
    /// A new texture of the screen's size.
    void ResetRenderTexture();

    void SetPositionFromMinimap();
    /// Held to 200..10000.
    void SetCameraRange(float range);
    /// World x and z.
    void SetPosition(engine::Vec2 position);
    void SetPositionFromWorld(engine::Vec3 position) { SetPosition({position.x, position.z}); }
    void MoveTo(engine::Vec2 position);

    /// The player's panning and zooming, in steps of this many metres.
    static constexpr float kStep = 10.f;
    void MoveMapCamera(engine::Vec2 delta);
    void ZoomMap(float delta);

private:
    bool isEnabled_ = false;
};

}  // namespace KorvelStudios::Game::Map
