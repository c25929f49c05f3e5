#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class WheelCollider;
}

namespace Vantor {

/// Feels for obstacles with a fan of rays, and swells the wheel collider beside it to climb them.
class WheelColliderRays final : public engine::Component {
public:
    int raysNumber = 36;
    float raysMaxAngle = 135.f;  ///< degrees, centred on straight down

private:
    void Start() override;
    void FixedUpdate() override;
    engine::Vec3 RayDirection(int index) const;
    void DrawGizmos();

    engine::Ref<engine::WheelCollider> wheel_;
    float orgRadius_ = 0.f;
};

}  // namespace Vantor
