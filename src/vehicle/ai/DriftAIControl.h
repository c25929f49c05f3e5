#pragma once

#include "vehicle/ai/PositioningAIControl.h"

namespace Vantor {

/// Follows a path, and takes its sharp bends on the hand brake.
class DriftAIControl final : public PositioningAIControl {
public:
    /// What it aims at: halfway between its two points ahead.
    engine::Vec3 TargetPointResult() const { return (TargetPoint().Position + TurnPredictionPoint().Position) * 0.5f; }

private:
    bool TakeSeat() override;
    void Drive() override;
    void LookAhead();

    DriftAIConfig drift_;
    engine::Ref<engine::Rigidbody> ahead_;
    float distanceToAhead_ = 0.f;
    Pulse pulse_;
};

}  // namespace Vantor
