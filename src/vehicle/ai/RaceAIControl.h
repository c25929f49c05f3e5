#pragma once

#include "vehicle/ai/PositioningAIControl.h"

namespace Vantor {

/// Races along a path: slows for bends and for slower cars, and overtakes where the path leaves room.
class RaceAIControl final : public PositioningAIControl {
public:
    float CurrentHorizontalOffset = 0.f;  ///< metres to the right of the line

private:
    /// What the rays last saw. Distances are infinite where there was nothing.
    struct Traffic {
        float left = engine::kInfinity, right = engine::kInfinity, centre = engine::kInfinity;
        engine::Ref<engine::Rigidbody> ahead;
        bool besideLeft = false, besideRight = false;

        float Nearest() const { return std::min({left, right, centre}); }
    };

    bool TakeSeat() override;
    void Drive() override;
    float TargetSpeed() const;
    float WantedOffset() const;
    void LookAhead();
    void LookBeside();

    RaceAIConfig race_;
    Traffic traffic_;
    Pulse aheadPulse_, besidePulse_;
};

}  // namespace Vantor
