#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class Light;
}

namespace KorvelStudios {

struct VehicleHeadlightPreset {
    float LightRangeDistance = 80.f;  ///< metres
    float LightIntensity = 5.f;
    engine::Vec2 LightSpotAngle{0.f, 100.f};  ///< inner and outer, degrees
    float lightRotationX = 5.f;               ///< degrees downwards
};

/// The light that the headlamps throw on the road. It sits beside a spot light.
class VehicleHeadLight : public engine::Component {
public:
    enum class LightState { Off, Low, High };

    VehicleHeadlightPreset lowHeadlightPreset, highHeadlightPreset;

    engine::Light& lightComponent() const { return *light_; }
    void SetLightState(LightState lightState);
    void SetLightState(int state_index) { SetLightState(LightState(state_index)); }

private:
    void OnCreate() override;

    engine::Ref<engine::Light> light_;
};

}  // namespace KorvelStudios
