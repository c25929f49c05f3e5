#include "player_vehicles/equipment/VehicleHeadLight.h"

#include "engine/render/Light.h"

namespace KorvelStudios {

using namespace engine;

void VehicleHeadLight::OnCreate() {
    light_ = object().Get<Light>();
    light_->SetEnabled(false);
}

void VehicleHeadLight::SetLightState(LightState lightState) {
    // On an object that has never been active there is no light to switch yet.
    if (!light_) return;
    light_->SetEnabled(lightState != LightState::Off);
    if (lightState == LightState::Off) return;
    const VehicleHeadlightPreset& preset = lightState == LightState::Low ? lowHeadlightPreset : highHeadlightPreset;
    light_->innerSpotAngle = preset.LightSpotAngle.x;
    light_->spotAngle = preset.LightSpotAngle.y;
    light_->intensity = preset.LightIntensity;
    light_->range = preset.LightRangeDistance;
    transform().SetLocalRotation(Euler(preset.lightRotationX, 0, 0));
}

}  // namespace KorvelStudios
