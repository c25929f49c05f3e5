/*
 * Each step derives a speed from the bend and any vehicle ahead, then chooses between foot brake,
 * hand brake and throttle. A timed ray supplies the vehicle ahead, and its result is used from the
 * next step on.
 */
#include "vehicle/ai/DriftAIControl.h"

#include "vehicle/body/CarController.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kSlidingAngle = 15.f;
constexpr float kTooFast = -0.1f;      ///< as a command
constexpr float kRayClearance = 0.5f;  ///< metres

}  // namespace

bool DriftAIControl::TakeSeat() {
    if (!PositioningAIControl::TakeSeat()) return false;
    // With a config asset of another type, drift_ keeps its default values.
    if (const auto* asset = dynamic_cast<const DriftAIConfigAsset*>(AIConfigAsset.get())) drift_ = asset->DriftAIConfig;
    return true;
}

void DriftAIControl::Drive() {
    const float bend = std::abs(AngleTo(TargetPointResult()));
    float speed = SpeedForBend(bend, Config().MaxSpeed);
    // Fades from the other vehicle's speed at zero distance to its own at full ray range. With
    // range 20, gap 10, the other at 10 m/s and itself at 30, the result is 20. The min stops a
    // faster vehicle ahead from raising the speed.
    if (ahead_)
        speed = std::min(speed, Lerp(Length(ahead_->Velocity()), speed, distanceToAhead_ / drift_.ObstacleHitDistance));

    const float command = CommandFor(std::min(speed, SpeedLimit()));
    // While this holds the foot brake is clamped off and the hand brake does the slowing. A target
    // of 20 at speed 25 gives a command of -0.2, below kTooFast, so it is pulled.
    const bool throwingItIn = bend > Config().LookAngleSppedFactor && Car()->VelocityAngle() < kSlidingAngle;
    handBrake_ = throwingItIn && command < kTooFast;
    command_ = Clamp(command, throwingItIn ? 0.f : -1.f, 1.f);
    SteerAt(TargetPointResult());

    // Comes after SteerAt because it may flip the steering just set.
    const Stuck stuck = HandleStuck();
    if (stuck == Stuck::StartedReversing) command_ = -1.f;
    if (stuck == Stuck::Again) Car()->ResetVehicle();
    if (pulse_.Due(drift_.HitDellayTime)) LookAhead();
}

void DriftAIControl::LookAhead() {
    // Averages nose and travel directions, so that in a slide the ray leans towards where the car
    // is going.
    const Vec3 direction = (transform().Forward() + Normalized(Car()->RB().Velocity())) * 0.5f;
    const Vec3 origin =
        transform().TransformPoint(kUp * drift_.HitPointHeight) + direction * (Car()->Size() / 2 + kRayClearance);
    const auto hit = Sense(origin, direction, drift_.ObstacleHitDistance);
    ahead_ = hit ? hit->collider->AttachedBody() : nullptr;
    distanceToAhead_ = hit ? hit->distance : kInfinity;
}

}  // namespace Vantor
