#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Forward.h"
#include "vehicle/player/InitializePlayer.h"

namespace Vantor {

class DamageableObject;

/// The test driver's instruments: speed, gear, revs, turbo, boost, warning lamps and a diagram of the damage.
/// Angles are degrees anticlockwise.
class CarStateUI final : public InitializePlayer {
public:
    enum class RpmState { Low, Medium, High };

    float UpdateSpeedTime = 0.f;  ///< seconds between two readings
    engine::Ref<engine::ui::Text> CurrentSpeedText, CurrentGearText, MeasurementUnits;

    engine::Ref<engine::ui::Image> GearCircleImage, ArrowImage;  ///< take the rev band's colour, like the gear
    engine::Ref<engine::Transform> ArrowRotateTransform;
    float ZeroRpmArrowAngle = 0.f, MaxRpmArrowAnle = 0.f;
    engine::Ref<engine::ui::Image> FillTachometrImage;
    float ZeroRpmFill = 0.f, MaxRpmFill = 0.f;
    engine::Color LowRpmColor, MediumRpmColor, HighRpmColor;
    float ChangeColorSpeed = 10.f;  ///< per second

    engine::Ref<engine::SceneObject> TurboStateGO;
    engine::Ref<engine::Transform> TurboArrowTransform;
    float ZeroTurboAngle = 0.f, MaxTurboAngle = -90.f;

    engine::Ref<engine::SceneObject> BoostStateGO;
    engine::Ref<engine::ui::Image> BoostFillImage;
    float ZeroBoostFillAmount = 0.f, MaxBoostFillAmount = 1.f;

    engine::Ref<engine::ui::Graphic> ABSIcon, TCSIcon, HandbrakeIcon;  ///< optional

    engine::Ref<engine::ui::Image> WheelImageRef;  ///< cloned for each wheel
    engine::Ref<engine::ui::Image> EngineImage;
    engine::Color FullHPPartColor, HightHPPartColor, LowHPPartColor, DeadPartColor;
    float MaxLocalDistanceBetweenWheels = 20.f;  ///< from the diagram's centre to the farthest wheel

    bool Initialize(engine::Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

    RpmState CurrentRpmState() const { return rpmState_; }
    const std::vector<engine::Ref<engine::ui::Image>>& WheelImages() const { return wheelImages_; }
    void OnChangeHealthPart(const DamageableObject& part, engine::ui::Image& image) const;

private:
    void OnCreate() override;
    void Update() override;

    void BuildWheelDiagram();
    void Watch(DamageableObject& part, engine::ui::Image& image);
    void UpdateSpeed();
    void UpdateTachometer(const CarController& car);
    void UpdateGauges(const CarController& car);
    engine::Routine DoSetColor(engine::Color targetColor);

    int currentGear_ = 0;
    float updateSpeedTimer_ = 0.f;
    float rpmPercent_ = 0.f;
    RpmState rpmState_ = RpmState::Low;
    engine::RoutineHandle setColor_;
    std::vector<engine::Ref<engine::ui::Image>> wheelImages_;
    std::vector<engine::Ref<DamageableObject>> watched_;
};

}  // namespace Vantor
