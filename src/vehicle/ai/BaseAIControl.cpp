/*
 * Holds one signed command, a steering value and a hand brake flag, which the getters present to
 * the car as separate pedals. Start takes the seat and disables the driver if that fails; derived
 * classes then fill the values each physics step. They call KeepReversing before driving and
 * HandleStuck after it, and the two share one timer and the reverse flag.
 */
#include "vehicle/ai/BaseAIControl.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "vehicle/body/CarController.h"
#include "vehicle/common/Settings.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kStuckSpeed = 1.f;  ///< m/s
constexpr float kStuckPedal = 0.1f;

}  // namespace

// A true answer also restarts the interval, so ask only when the look will follow. `last` starts
// at minus infinity, which makes the first call due at once.
bool BaseAIControl::Pulse::Due(float interval) {
    if (Time::Now() - last < interval) return false;
    last = Time::Now();
    return true;
}

void BaseAIControl::Start() {
    if (!TakeSeat()) SetEnabled(false);
}

bool BaseAIControl::TakeSeat() {
    car_ = object().Get<CarController>();
    car_->CarControl = this;
    aiDetectionMask_ = MaskOf(B::GameSettings().LayerForAiDetection);
    if (!AIConfigAsset) Log::Error("AIConfigAsset is Null");
    return AIConfigAsset != nullptr;
}

void BaseAIControl::OnTriggerEnter(Collider& other) {
    // Touching the active trigger again does not roll the boost chance a second time.
    if (const auto trigger = other.object().Get<AITrigger>(); trigger && trigger != activeTrigger_)
        SetActiveTrigger(trigger);
}

void BaseAIControl::OnTriggerExit(Collider& other) {
    // Only leaving the active volume clears it; with overlapping volumes, leaving the older one
    // keeps the newer.
    if (activeTrigger_ && &activeTrigger_->object() == &other.object()) SetActiveTrigger(nullptr);
}

void BaseAIControl::SetActiveTrigger(Ref<AITrigger> trigger) {
    activeTrigger_ = trigger;
    // One roll per activation, and its result holds until the active trigger changes.
    boost_ = trigger && trigger->Boost() && Random::Shared().Chance(trigger->BoostProbability);
}

float BaseAIControl::AngleTo(Vec3 point) const {
    return SignedAngle(kForward, Flat(transform().InverseTransformPoint(point)), kUp);
}

void BaseAIControl::SteerAt(Vec3 point) {
    // With a 30 degree steering limit and a multiplier of 1, a point 15 degrees to the right gives
    // 0.5.
    horizontal_ = Clamp(AngleTo(point) / car_->Steer.MaxSteerAngle * Config().SetSteerAngleMultiplayer, -1.f, 1.f);
}

float BaseAIControl::SpeedForBend(float angle, float top) const {
    const float straightness = std::abs(1.f - std::abs(angle) / Config().LookAngleSppedFactor);
    // `top` may be a path's speed limit, which can exceed the driver's own MaxSpeed, hence the
    // second clamp. With a look angle factor of 30, a bend of 15 degrees gives the speed midway
    // between MinSpeed and top.
    return Clamp(Lerp(Config().MinSpeed, top, straightness), Config().MinSpeed, Config().MaxSpeed);
}

float BaseAIControl::CommandFor(float targetSpeed) const {
    // Avoids dividing by zero at a standstill. Otherwise the command is the relative speed error:
    // a target of 20 at speed 25 gives -0.2, at speed 10 it gives 1.
    if (car_->CurrentSpeed() == 0.f) return targetSpeed > 0.f ? 1.f : 0.f;
    return targetSpeed / car_->CurrentSpeed() - 1.f;
}

// The hand brake stays on until driving code clears it. The zero command also keeps a parked car
// from counting as stuck.
void BaseAIControl::Park() {
    handBrake_ = true;
    horizontal_ = command_ = 0.f;
}

std::optional<RaycastHit> BaseAIControl::Sense(Vec3 origin, Vec3 direction, float distance) const {
    return Physics::Raycast(origin, direction, distance, {aiDetectionMask_, Triggers::Include, &transform()});
}

bool BaseAIControl::KeepReversing() {
    if (!reverse_) return false;
    // The pedals are left alone here, so the command and steering set when the reverse began hold
    // throughout. The end is stamped, not the start, so HandleStuck measures its pause from when
    // the reverse finished.
    if (reverseTimer_ < Config().ReverseTime) {
        reverseTimer_ += Time::kFixedStep;
    } else {
        lastReverseTime_ = Time::Now();
        reverseTimer_ = 0.f;
        reverse_ = false;
    }
    return true;
}

BaseAIControl::Stuck BaseAIControl::HandleStuck() {
    // Slow although a pedal is asked for. reverseTimer_ counts the wait here and the length of the
    // reverse in KeepReversing, so it is zeroed at each handover.
    const bool stuck = car_->CurrentSpeed() < kStuckSpeed && std::abs(command_) > kStuckPedal;
    if (!stuck || reverseTimer_ < Config().ReverseWaitTime) {
        reverseTimer_ = stuck ? reverseTimer_ + Time::kFixedStep : 0.f;
        return Stuck::No;
    }
    reverseTimer_ = 0.f;
    reverse_ = Time::Now() - lastReverseTime_ > Config().BetweenReverseTimeForReset;
    // Opposite lock while going backwards keeps the nose swinging towards the side it was steering
    // to. If the last reverse ended too recently, the pedals are released and the caller decides
    // what to do.
    horizontal_ = reverse_ ? -horizontal_ : 0.f;
    command_ = reverse_ ? -std::abs(command_) : 0.f;
    return reverse_ ? Stuck::StartedReversing : Stuck::Again;
}

}  // namespace Vantor
