#pragma once

#include "vehicle/ai/BaseAIControl.h"

namespace Vantor {

/// Chases a body: along the navigation mesh where there is a route, straight at where it is heading once it has been
/// seen, and no further than to a few metres from it.
class PursuitAIControl final : public BaseAIControl {
public:
    engine::Ref<engine::Rigidbody> TargetRB;

    /// Whether it has seen the target. It never loses it again.
    bool InPursuit() const { return inPursuit_; }

private:
    bool TakeSeat() override;
    void FixedUpdate() override;
    void Drive();
    void HeadFor(engine::Vec3 targetPoint, engine::Vec3 turnPredictionPoint);
    /// False when there is no route.
    bool FollowRoute();
    void AvoidObstacles();
    void LookForTarget();

    PursuitAIConfig pursuit_;
    bool inPursuit_ = false;
    Pulse sightPulse_;
};

}  // namespace Vantor
