#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
}

namespace KorvelStudios::Game::Map {

/// The camera of the HUD's minimap.
class MinimapCamera final : public engine::Component {
public:
    static constexpr float defaultCameraSize = 100.f;
    static inline engine::Ref<MinimapCamera> Instance;
    static inline float currentCameraSize = defaultCameraSize;

    engine::Ref<engine::Camera> m_camera;

    /// Metres from the middle of the minimap to its edge.
    void SetRange(float range);

private:
    void OnCreate() override;
    void Start() override { SetRange(defaultCameraSize); }
};

}  // namespace KorvelStudios::Game::Map
