#pragma once

#include "engine/physics/WheelCollider.h"

namespace engine::detail {

/// What a tyre can do along one direction during one step.
///
/// A tyre is far too stiff for a force worked out from the slip at the start of a 20 ms step: it would overshoot and
/// chatter. So the impulse is the one that agrees with the slip that is left at the end of the step.
struct Tread {
    /// `loadImpulse` is the load times the step, `rolling` the speed over the ground and `lastSlip` the last step's.
    Tread(const WheelFrictionCurve& curve, double loadImpulse, double rolling, float lastSlip);

    /// The impulse against a slip speed, when each N·s takes `mobility` m/s off it. It has the sign of the slip.
    double Impulse(double slipSpeed, double mobility) const;

    /// Slip speed over ground speed, though never over less than walking pace.
    static float Slip(double slipSpeed, double rolling);

private:
    double peak_;       ///< the largest impulse
    double sliding_;    ///< the impulse if it goes on sliding as it was
    double peakSpeed_;  ///< the slip speed at the peak
};

}  // namespace engine::detail
