/*
 * Steers for the next corner of a navigation route to the target, or for a point ahead of the
 * target when there is no route and it has been seen. Each step sets speed and steering first,
 * then lets obstacle feelers override them, then checks for being stuck. Looking for the target
 * ends once it succeeds, as nothing clears the flag.
 */
#include "vehicle/ai/PursuitAIControl.h"

#include "engine/navigation/NavMesh.h"
#include "vehicle/body/CarController.h"

namespace Vantor {

using namespace engine;

namespace {

// Metres and m/s.
constexpr float kCaughtUp = 8.f;
// The near limit lies beyond the passed limit, leaving a band from 2 to 3 metres in which a corner
// is still aimed at and braked for.
constexpr float kCornerPassed = 2.f, kCornerNear = 3.f, kCornerSpeed = 4.f;
constexpr float kFeelerRadius = 0.3f, kFeelerHeight = 0.5f, kFeelerReach = 2.3f, kFeelerSpread = 0.8f;
constexpr float kFullFeelerSpeed = 3.f, kFullSwerveSpeed = 10.f;
constexpr float kSightClearance = 0.1f;

}  // namespace

bool PursuitAIControl::TakeSeat() {
    // Without a pursuit config asset, pursuit_ keeps its default values.
    if (const auto* asset = dynamic_cast<const PursuitAIConfigAsset*>(AIConfigAsset.get()))
        pursuit_ = asset->PursuitAIConfig;
    return BaseAIControl::TakeSeat();
}

void PursuitAIControl::FixedUpdate() {
    if (!TargetRB) return Park();
    if (KeepReversing()) return;
    Drive();
    if (!inPursuit_) LookForTarget();
}

void PursuitAIControl::Drive() {
    const Vec3 target = TargetRB->Position(), velocity = TargetRB->Velocity();
    // Returns before HandleStuck, so waiting beside the target is not taken for being stuck.
    if (Distance(target, transform().Position()) <= kCaughtUp) return Park();
    if (!FollowRoute()) {
        if (!inPursuit_) return Park();
        // The sums multiply a velocity, so they act as seconds of lead here, not as metres. A sum
        // of 1.5 with a target at 10 m/s aims 15 metres ahead of it.
        HeadFor(target + velocity * (Config().OffsetToTargetPoint + Config().SpeedFactorToTargetPoint),
                target + velocity * (Config().OffsetTurnPrediction + Config().SpeedFactorToTurnPrediction));
    }
    // Must follow the steering above, which would otherwise overwrite the swerve.
    if (Car()->CurrentSpeed() > 1.f) AvoidObstacles();
    HandleStuck();
}

bool PursuitAIControl::FollowRoute() {
    const Vec3 here = transform().Position();
    // Recalculated on every driving step, so the route follows a moving target.
    const std::vector<Vec3> corners = NavMesh::CalculatePath(here, TargetRB->Position()).corners;
    if (corners.size() < 2) return false;
    const auto ahead =
        std::ranges::find_if(corners, [&](Vec3 corner) { return Distance(corner, here) > kCornerPassed; });
    // Skips the corners within 2 metres, such as the car's own starting point. If all are that
    // close it takes the second, which the size check above guarantees.
    const Vec3 aim = ahead != corners.end() ? *ahead : corners[1];
    HeadFor(aim, aim);
    if (Distance(aim, here) < kCornerNear && Car()->CurrentSpeed() > kCornerSpeed) command_ = -1.f;
    return true;
}

void PursuitAIControl::HeadFor(Vec3 targetPoint, Vec3 turnPredictionPoint) {
    // A target behind is approached at the lowest speed, whatever the bend angle says.
    const bool behind = transform().InverseTransformPoint(targetPoint).z < 0.f;
    const float speed = behind ? Config().MinSpeed : SpeedForBend(AngleTo(turnPredictionPoint), Config().MaxSpeed);
    handBrake_ = false;
    command_ = Clamp(CommandFor(speed), -1.f, 1.f);
    SteerAt(targetPoint);
}

void PursuitAIControl::AvoidObstacles() {
    // The feelers grow with speed: at 1.5 m/s the length is 0.55 metres. It also serves as the
    // strength of the braking or swerve below.
    const float speed = Car()->CurrentSpeed(), length = Lerp(0.1f, 1.f, speed / kFullFeelerSpeed);
    const Vec3 forward = transform().Forward(), right = transform().Right();
    const Vec3 base = transform().Position() + kUp * kFeelerHeight + forward * kFeelerReach;
    const auto blocked = [&](float side) {
        const QueryFilter filter(pursuit_.ObstacleHitMask, Triggers::Ignore, &transform());
        // The side feelers start 0.8 metres off centre and point 45 degrees outwards; side 0 looks
        // straight ahead.
        return Physics::SphereCast(base + right * (side * kFeelerSpread), kFeelerRadius, forward + right * side, length,
                                   filter)
            .has_value();
    };

    const bool rightBlocked = blocked(1.f), leftBlocked = blocked(-1.f);
    if (rightBlocked) horizontal_ = -speed / kFullSwerveSpeed;
    // Assigned last, so with both sides blocked and the centre free the car steers right. At 5 m/s
    // the swerve is half lock.
    if (leftBlocked) horizontal_ = speed / kFullSwerveSpeed;
    if (!blocked(0.f)) return;
    if (leftBlocked && rightBlocked) {
        command_ = -length;
    } else {
        // Turns away from a blocked left side; in the other cases left, even if neither side is
        // blocked.
        horizontal_ = leftBlocked ? length : -length;
    }
}

void PursuitAIControl::LookForTarget() {
    const Vec3 here = transform().Position(), way = TargetRB->Position() - here, direction = Normalized(way);
    // At close range neither a clear view nor facing the target is required.
    if (Length(way) <= pursuit_.VisibilityAreaIgnoreObstacle) {
        inPursuit_ = true;
    } else if (sightPulse_.Due(pursuit_.HitDellayTime)) {
        // Starts outside the car's own body, since this ray is not given the car's transform to
        // filter by.
        const Vec3 eye = here + direction * (Car()->Size() / 2 + kSightClearance) + kUp * pursuit_.HitPointHeight;
        const auto hit = Physics::Raycast(eye, direction, pursuit_.VisibilityArea, pursuit_.ObstacleHitMask);
        // The first thing hit must be the target itself, and it must lie in the forward half.
        inPursuit_ = Dot(direction, transform().Forward()) > 0.f && hit && hit->collider->AttachedBody() == TargetRB;
    }
}

}  // namespace Vantor
