#pragma once

#include "vehicle/damage/DamageableObject.h"

namespace Vantor {

class CarController;

/// Two needles that turn about their z, and freeze when the dashboard is smashed.
class DashboardInsideCar final : public DamageableObject {
public:
    engine::Ref<engine::Transform> SpeedArrow;
    float MaxSpeed = 280.f;  ///< m/s
    float MinSpeedAngle = 30.f, MaxSpeedAngle = 240.f;
    engine::Ref<engine::Transform> RPMArrow;
    float MinRPMAngle = 30.f, MaxRPMAngle = 240.f;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { Show(0.f, 0.f); }
    /// Both are 0..1.
    void Show(float speed, float revs);

    engine::Ref<CarController> car_;
};

}  // namespace Vantor
