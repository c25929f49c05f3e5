#include "engine/physics/detail/Tyre.h"

namespace engine::detail {
namespace {

constexpr double kLeastReferenceSpeed = 3;
/// Towards a standstill the slip that gives full grip shrinks to nothing, so that a parked tyre holds on a slope.
constexpr double kCreepStiffening = 4;

}  // namespace

Tread::Tread(const WheelFrictionCurve& curve, double loadImpulse, double rolling, float lastSlip)
    : peak_(loadImpulse * curve.Evaluate(curve.extremumSlip)),
      sliding_(loadImpulse * curve.Evaluate(std::max(std::abs(lastSlip), curve.extremumSlip))),
      peakSpeed_(curve.extremumSlip *
                 std::max(std::abs(rolling), std::min(std::abs(rolling) * kCreepStiffening, kLeastReferenceSpeed))) {}

double Tread::Impulse(double slipSpeed, double mobility) const {
    const double speed = std::abs(slipSpeed);
    if (speed - mobility * sliding_ >= peakSpeed_) return std::copysign(sliding_, slipSpeed);

    // With t as the share of the peak slip that is left, and the curve rising as 2t - t²:
    //     speed = peakSpeed·t + reach·(2t - t²)
    const double reach = mobility * peak_, b = peakSpeed_ + 2 * reach;
    const double root = std::sqrt(std::max(b * b - 4 * reach * speed, 0.0));
    const double t = std::min(2 * speed / (b + root), 1.0);
    return std::copysign(peak_ * t * (2 - t), slipSpeed);
}

float Tread::Slip(double slipSpeed, double rolling) {
    return float(slipSpeed / std::max(std::abs(rolling), kLeastReferenceSpeed));
}

}  // namespace engine::detail
