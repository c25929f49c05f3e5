/*
 * Brings a car to the pose given for each fixed step in one of two ways: without a body, Present
 * blends the transform between the last two poses; with one, Follow sets the velocities that carry
 * it there. A hit or a large lag marks it crashed, until Rejoin or Place. Place must precede the
 * first SetSolid(true), as only SetCrashed sizes the box.
 */
#include "kits/traffic/TrafficCar.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace kits {

using namespace engine;

namespace {

constexpr float kDensity = 105.f;  // kg for each cubic metre of its box
/// A steered car floats this far above the road, so that the two never rub.
constexpr float kClearance = 0.3f;
/// Held back this far from where it should be, a car has run into something.
constexpr float kMostLag = 1.2f;
constexpr float kRejoinDistance = 7.f;

}  // namespace

void TrafficCar::OnCreate() {
    box_ = object().Add<BoxCollider>();
    box_->SetEnabled(false);
    // The mass is worked out only once, from the size at this moment: 1.7 x 1.5 x 4.2 m gives
    // about 1125 kg.
    body_ = object().Add<Rigidbody>(Rigidbody::Settings{
        .mass = kDensity * size.x * size.y * size.z, .angularDrag = 1.f, .centerOfMass = Vec3(0, 0.45f, 0)});
    body_->SetEnabled(false);
    lights_ = object().Get<IVehicleLights>();
    if (lights_) lights_->Initialize();
}

void TrafficCar::Place(const Pose& pose) {
    SetSolid(false);
    SetCrashed(false);
    previous_ = target_ = pose;
    offLane_ = {};
    transform().SetPose(pose);
}

void TrafficCar::Follow(const Pose& pose, float speed) {
    if (offLane_.position != kZero) {
        // The offset shrinks with the metres driven, so a standing car does not slide sideways.
        // The constant part lets it reach exactly zero, which Lerp alone would only approach.
        const float eased = speed * Time::kFixedStep / kRejoinDistance;
        offLane_ = {MoveTowards(Lerp(offLane_.position, kZero, eased), kZero, 0.1f * eased),
                    Slerp(offLane_.rotation, kIdentity, 2.f * eased)};
        if (offLane_.position == kZero) offLane_ = {};
    }
    previous_ = std::exchange(target_, {pose.position + offLane_.position, offLane_.rotation * pose.rotation});
    if (!solid_) return;
    const Vec3 position = body_->Position();
    // Measured against the last target, where the body should be by now, and not against the new
    // one.
    if (Distance(position, previous_.position) > kMostLag) return SetCrashed(true);

    const Quat turn = target_.rotation * Inverse(body_->Rotation());
    body_->SetVelocity((target_.position - position) / Time::kFixedStep);
    // For a small turn the vector part is half the angle times the axis, hence the 2; the sign of
    // w picks the shorter way round.
    body_->SetAngularVelocity(Vec3(turn.x, turn.y, turn.z) * (2.f * Sign(turn.w) / Time::kFixedStep));
}

void TrafficCar::Present() {
    if (lights_) lights_->UpdateLights(float(Time::RealNow()));
    if (solid_ || crashed_) return;
    const float t = Time::StepFraction();
    transform().SetPose(Lerp(previous_.position, target_.position, t), Lerp(previous_.rotation, target_.rotation, t));
}

void TrafficCar::SetSolid(bool solid) {
    if (std::exchange(solid_, solid) == solid) return;
    // The drawn pose trails the target, so the body would start out behind. A wreck stays where it
    // lies.
    if (solid && !crashed_) transform().SetPose(target_);
    if (solid) body_->SetEnabled(true);
    box_->SetEnabled(solid);
    if (!solid) body_->SetEnabled(false);
}

void TrafficCar::OnCollisionEnter(const Collision& collision) {
    if (!crashed_ && (crashesWith & MaskOf(collision.collider->object().Layer()))) SetCrashed(true);
}

void TrafficCar::SetCrashed(bool crashed) {
    crashed_ = crashed;
    restedFor_ = 0.f;
    // A crashed car slides on its locked wheels.
    const float bottom = crashed ? 0.f : kClearance;
    // With a height of 1.5 the steered box spans 0.3 to 1.5 and the crashed one 0 to 1.5, so the
    // roof stays put.
    box_->SetSize({size.x, size.y - bottom, size.z});
    box_->SetCenter({0, (size.y + bottom) / 2.f, 0});
    body_->SetUseGravity(crashed);
}

void TrafficCar::Settle() {
    const bool resting = SqrLength(body_->Velocity()) < 0.05f && transform().Up().y > 0.9f;
    restedFor_ = resting ? restedFor_ + Time::kFixedStep : 0.f;
}

void TrafficCar::Rejoin(const Pose& onLane) {
    previous_ = target_ = transform().WorldPose();
    // Put on top of onLane this gives the present pose, so the next Follow starts without a jump.
    offLane_ = {target_.position - onLane.position, target_.rotation * Inverse(onLane.rotation)};
    SetCrashed(false);
}

void TrafficCar::Show(BlinkType blinker, bool braking) {
    if (!lights_) return;
    if (std::exchange(blinker_, blinker) != blinker) lights_->SetBlinker(blinker);
    if (std::exchange(braking_, braking) != braking) lights_->SetBrakeLights(braking);
}

void TrafficCar::SetMainLights(bool on) {
    if (lights_) lights_->SetMainLights(on);
}

void TrafficCar::SwitchOff() {
    blinker_ = BlinkType::Stop;
    braking_ = false;
    if (lights_) lights_->DeactivateLights();
    SetSolid(false);
    object().SetActive(false);
}

}  // namespace kits
