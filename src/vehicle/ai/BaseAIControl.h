#pragma once

#include "engine/physics/Physics.h"
#include "vehicle/ai/AIPath.h"
#include "vehicle/body/ICarControl.h"

namespace Vantor {

class CarController;

/// What all AI drivers share: the seat in the car on the same object, the pedals, and getting unstuck.
class BaseAIControl : public engine::Component, public ICarControl {
public:
    std::shared_ptr<const BaseAIConfigAsset> AIConfigAsset;

    float Acceleration() const final { return std::max(command_, 0.f); }
    float BrakeReverse() const final { return std::max(-command_, 0.f); }
    float Horizontal() const final { return horizontal_; }
    float Pitch() const final { return 0.f; }
    bool HandBrake() const final { return handBrake_; }
    bool Boost() const final { return boost_; }

    engine::Ref<CarController> Car() const { return car_; }
    engine::LayerMask AiDetectionMask() const { return aiDetectionMask_; }
    /// Whether it is backing away from where it was stuck.
    bool Reverse() const { return reverse_; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    /// Says when a sensor that looks only now and then may look again.
    struct Pulse {
        double last = -engine::kInfinity;

        bool Due(float interval);
    };
    enum class Stuck { No, StartedReversing, Again };

    /// The first frame. False, after saying why, switches the driver off.
    virtual bool TakeSeat();

    const BaseAIConfig& Config() const { return AIConfigAsset->AIConfig; }
    /// Degrees off the nose, positive to the right.
    float AngleTo(engine::Vec3 point) const;
    void SteerAt(engine::Vec3 point);
    /// From `top` with the road straight ahead down to the lowest speed, by the angle to the bend.
    float SpeedForBend(float angle, float top) const;
    /// Not limited to -1..1.
    float CommandFor(float targetSpeed) const;
    void Park();
    /// The nearest other vehicle along a ray.
    std::optional<engine::RaycastHit> Sense(engine::Vec3 origin, engine::Vec3 direction, float distance) const;

    /// Lets a reverse run its time. True while the step is spent on it.
    bool KeepReversing();
    /// After driving: backs up when the car has been stuck for long enough, unless it has only just done so.
    Stuck HandleStuck();

    float command_ = 0.f;  ///< -1 full brake to 1 full throttle
    float horizontal_ = 0.f;
    bool handBrake_ = false;

private:
    void Start() final;
    void SetActiveTrigger(engine::Ref<AITrigger> trigger);

    engine::Ref<CarController> car_;
    engine::LayerMask aiDetectionMask_ = 0;
    engine::Ref<AITrigger> activeTrigger_;
    bool boost_ = false;
    bool reverse_ = false;
    float reverseTimer_ = 0.f;
    double lastReverseTime_ = -engine::kInfinity;
};

}  // namespace Vantor
