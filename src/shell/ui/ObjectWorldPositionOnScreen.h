#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class Camera;
}

namespace KorvelStudios {

/// Keeps a widget over an object of the world.
class ObjectWorldPositionOnScreen : public engine::Component {
public:
    engine::Ref<engine::Transform> target;

private:
    void OnEnable() override;
    void Update() override;

    engine::Ref<engine::Camera> _camera;
};

class PlayerVehiclePositionOnScreen : public engine::Component {};

}  // namespace KorvelStudios
