#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

class FirstPersonController;

/// Sways its object, which carries the first-person camera, with the stride, and dips it after a fall.
class HeadBob : public engine::Component {
public:
    struct HeadBobClass {
        engine::Vec2 axis{1.f, 1.f};
        float amount = 0.f;  ///< metres
        float frequency = 0.f;
        float timer = 0.f;  ///< radians

        void SetTimerDeltaTime(float multiplier);
        engine::Vec3 GetValue(float intensity) const;
    };

    HeadBobClass movementBob;
    engine::Ref<FirstPersonController> firstPersonController;

private:
    void Update() override;

    void BobWithStride();
    void DipOnLanding();
    void Approach(engine::Vec3 target, float rate);

    float landBobTimer_ = 0.f;
};

}  // namespace KorvelStudios
