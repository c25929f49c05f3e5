#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class Light;
}

namespace KorvelStudios {

/// Keeps the light on its object on by night and off by day.
class WorldLightObject final : public engine::Component {
public:
    /// Each new light empties this, so that a scene's lights start afresh: create them all with the scene.
    static inline std::vector<engine::Ref<WorldLightObject>> worldLightObjects;

    engine::Ref<engine::Light> m_light;

    static void UpdateAllLights();
    void UpdateLight();

private:
    void OnCreate() override;
    void Start() override;
};

}  // namespace KorvelStudios
