#pragma once

#include "engine/math/Color.h"
#include "vehicle/damage/GlassDO.h"
#include "vehicle/lights/CarLightType.h"

namespace engine {
class Animator;
class Light;
}  // namespace engine

namespace Vantor {

/// A lamp: glass that lights up, and that stays dark once it is broken.
class LightObject final : public GlassDO {
public:
    Vantor::CarLightType CarLightType = Vantor::CarLightType::Main;
    engine::Ref<engine::Light> LightGO;  ///< optional, on an object of its own
    std::shared_ptr<engine::Material> OnLightMaterial;
    /// Wears OnLightMaterial for good and fades its emission, instead of swapping materials.
    bool IsSoftSwitch = false;
    float OnSwitchSpeed = 10.f, OffSwitchSpeed = 2.f;  ///< per second
    float Intensity = 2.f;                             ///< emission when fully lit
    bool EnableOnStart = false;

    bool LightIsOn() const { return lightIsOn_; }
    /// `forceSwitch` skips the fade.
    void Switch(bool value, bool forceSwitch = false);
    void Switch() { Switch(!lightIsOn_, true); }
    void TryInitSoftSwitch();

    void InitDamageObject() override;
    void RestoreObject() override;

private:
    void Start() override;
    void DoDeath() override;

    void Show(bool atOnce);
    engine::Routine Fade(bool atOnce);
    void SetLightSource(bool on);
    void SetEmission(engine::Color color);

    engine::Ref<engine::Animator> animator_;
    bool softSwitchReady_ = false;
    bool lightIsOn_ = false;
    engine::RoutineHandle fade_;
};

}  // namespace Vantor
