#pragma once

#include "engine/core/SceneObject.h"
#include "kits/sky/SkyCycle.h"

namespace engine {
class Environment;
class Light;
}  // namespace engine

namespace kits {

/// Runs the hour on game time and paints it onto the scene's environment and its one light, the sun or the moon.
class SkyDome final : public engine::Component {
public:
    explicit SkyDome(std::shared_ptr<const SkyCycle> cycle) : cycle_(std::move(cycle)), hour_(cycle_->startHour) {}

    engine::Ref<engine::Environment> environment;
    engine::Ref<engine::Light> light;
    bool progressTime = true;

    /// 0 up to 24.
    float Hour() const { return float(hour_); }
    void SetHour(float hour);
    /// It is always exactly one of the two.
    bool IsNight() const { return Hour() <= cycle_->nightEnds || Hour() >= cycle_->nightBegins; }
    bool IsDay() const { return !IsNight(); }

private:
    void OnCreate() override { Paint(); }
    void Update() override;
    void Paint();

    std::shared_ptr<const SkyCycle> cycle_;
    double hour_;
    engine::Vec2 cloudOffset_;
};

}  // namespace kits
