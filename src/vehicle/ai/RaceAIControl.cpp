/*
 * Chooses a speed and a sideways offset from the racing line, then steers at the target point
 * shifted by that offset. Two timed sensors write what they see into traffic_, one for the road
 * ahead and one for the lanes beside the car. Drive acts on those readings before refreshing them,
 * so new ones count from the next step.
 */
#include "vehicle/ai/RaceAIControl.h"

#include "vehicle/body/CarController.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kFollowingGap = 2.f;  ///< metres
constexpr float kIdleSwerveRate = 0.2f;

}  // namespace

// The base call comes first because it may fill in the config asset from the path.
bool RaceAIControl::TakeSeat() {
    if (!PositioningAIControl::TakeSeat()) return false;
    if (const auto* asset = dynamic_cast<const RaceAIConfigAsset*>(AIConfigAsset.get())) race_ = asset->RaceAIConfig;
    return true;
}

void RaceAIControl::Drive() {
    handBrake_ = false;
    command_ = Clamp(CommandFor(std::min(SpeedLimit(), TargetSpeed())), -1.f, 1.f);

    const auto& target = TargetPoint();
    // The closer the traffic, the quicker the move sideways. With a range of 20 and a gap of 5 the
    // urgency is 0.75, against 0.2 on an empty road.
    const float urgency = traffic_.ahead ? 1.f - traffic_.Nearest() / race_.ObstacleHitDistance : kIdleSwerveRate;
    const float offset = MoveTowards(CurrentHorizontalOffset, WantedOffset(),
                                     urgency * Time::kFixedStep * race_.ChangeHorizontalOffsetSpeed);
    // Limited by the zones at the target point, so the car is drawn back towards the line where
    // they narrow.
    CurrentHorizontalOffset = Clamp(offset, -target.OvertakeZoneLeft, target.OvertakeZoneRight);
    SteerAt(target.Position + CurrentHorizontalOffset * Cross(transform().Up(), target.Direction));

    if (HandleStuck() == Stuck::Again) Car()->ResetVehicle();
    if (aheadPulse_.Due(race_.MainHitDellayTime)) LookAhead();
    if (besidePulse_.Due(race_.AdditionalHitDellayTime)) LookBeside();
}

float RaceAIControl::TargetSpeed() const {
    const float free = SpeedForBend(AngleTo(TurnPredictionPoint().Position), SpeedLimit());
    if (!traffic_.ahead) return free;
    // Aggressiveness 0 means matching the car ahead, 1 means ignoring it. With 20 m/s ahead, 40
    // free and 0.5, pressing is 30. At a gap of 12 and a range of 20 the next line's factor is
    // 0.5, giving 35.
    const float pressing = Lerp(Length(traffic_.ahead->Velocity()), free, race_.Aggressiveness);
    return std::min(free, Lerp(pressing, free, (traffic_.Nearest() - kFollowingGap) / race_.ObstacleHitDistance));
}

float RaceAIControl::WantedOffset() const {
    const float left = -TargetPoint().OvertakeZoneLeft, right = TargetPoint().OvertakeZoneRight,
                now = CurrentHorizontalOffset;
    const bool leftBlocked = traffic_.left < kInfinity, rightBlocked = traffic_.right < kInfinity;
    if (leftBlocked && rightBlocked)
        return Config().OffsetToTargetPoint != 0.f && traffic_.left < traffic_.right ? right : left;
    // Reached with at most one side blocked: move to the other.
    if (leftBlocked || rightBlocked) return leftBlocked ? right : left;
    // Something straight ahead only: stay on the side already taken, or go left from the line
    // itself.
    if (traffic_.centre < kInfinity) return now > 0.f ? right : left;
    // Nothing ahead: return to the line unless someone is alongside on the side it would move
    // towards. Until then the offset is held.
    const bool wayBackIsFree = now > 0.f ? !traffic_.besideLeft : !traffic_.besideRight;
    return wayBackIsFree ? 0.f : now;
}

void RaceAIControl::LookAhead() {
    // Cleared first, because a ray that hits nothing leaves its entry untouched.
    traffic_.left = traffic_.right = traffic_.centre = kInfinity;
    traffic_.ahead = nullptr;
    const auto look = [&](float& found, float x, float z, float range) {
        // With a positive offset setting the side rays lean inwards. From x = -1, an offset of 1
        // and a range of 20, the ray drifts 1 metre right over 20 metres.
        const Vec3 direction =
            transform().TransformDirection({-x * race_.OffsetForMainHitDirections, 0.f, race_.ObstacleHitDistance});
        const auto hit = Sense(transform().TransformPoint({x, race_.HitPointHeight, z}), direction, range);
        if (!hit) return;
        // Compared before `found` is stored, since Nearest() would otherwise already include this
        // hit. A collider without a body still blocks its lane for WantedOffset, but does not slow
        // the car in TargetSpeed.
        if (hit->distance < traffic_.Nearest()) traffic_.ahead = hit->collider->AttachedBody();
        found = hit->distance;
    };
    const Bounds& bounds = Car()->Bounds();
    const float side = bounds.Extents().x + race_.OffsetForMainHitPoints, nose = bounds.Extents().z;
    look(traffic_.left, -side, nose, race_.ObstacleHitDistance);
    look(traffic_.right, side, nose, race_.ObstacleHitDistance);
    // The centre ray starts a metre further forward and reaches half as far.
    look(traffic_.centre, bounds.Center().x, nose + 1.f, race_.ObstacleHitDistance / 2);
}

void RaceAIControl::LookBeside() {
    const Vec3 half = Car()->Bounds().Extents();
    const auto occupied = [&](float side) {
        // Starts level with the tail and runs the car's full length plus the sensor range, so it
        // catches cars alongside as well as those in front.
        const Vec3 origin(side * (half.x + race_.OffsetForAdditionalHitPoints), race_.HitPointHeight, -half.z);
        return Sense(transform().TransformPoint(origin), transform().Forward(), race_.ObstacleHitDistance + 2 * half.z)
            .has_value();
    };
    traffic_.besideLeft = occupied(-1.f);
    traffic_.besideRight = occupied(1.f);
}

}  // namespace Vantor
