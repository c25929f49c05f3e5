/*
 * Eases its object's local position towards the stride bob, then towards the landing dip. Both go
 * through Approach, so when both apply in one frame the dip continues from where the bob has just
 * put the object.
 */
#include "characters/first_person/HeadBob.h"

#include "characters/first_person/FirstPersonController.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kFollowRate = 8.f, kSettleRate = 3.f;  // per second
constexpr float kDipDepth = 0.5f, kDipSeconds = 0.35f;

}  // namespace

void HeadBob::HeadBobClass::SetTimerDeltaTime(float multiplier) {
    timer += multiplier * 10.f * frequency * Time::Delta();
    if (timer > 2.f * kPi) timer -= 2.f * kPi;
}

Vec3 HeadBob::HeadBobClass::GetValue(float intensity) const {
    // In one turn of the timer the sideways cosine swings once, while the absolute sine dips
    // twice, once per foot. At pi/2 the sway is 0 and the dip is at its full depth.
    return {std::cos(timer) * intensity * amount * 0.5f * axis.x,
            -std::abs(intensity * amount * std::sin(timer)) * axis.y, 0.f};
}

void HeadBob::Update() {
    BobWithStride();
    DipOnLanding();
}

void HeadBob::BobWithStride() {
    const FirstPersonController& walker = *firstPersonController;
    if (walker.Grounded()) {
        movementBob.SetTimerDeltaTime(walker.moveSpeedValue());
        // The lower clamp keeps a standing walker's view settling, at 0.8 per second instead of 0.
        Approach(movementBob.GetValue(walker.moveSpeedValue()), Clamp(walker.moveSpeed(), 0.1f, 1.f) * kFollowRate);
    } else {
        if (!walker.landing()) Approach(kZero, kSettleRate);
        movementBob.timer = 0.f;
    }
}

void HeadBob::DipOnLanding() {
    if (!firstPersonController->landing()) {
        landBobTimer_ = 0.f;
        return;
    }
    // Half a sine wave: the target is deepest, 0.5 down, at 0.175 s and back near zero at 0.35 s,
    // where the timer stops.
    Approach(kDown * kDipDepth * std::sin(landBobTimer_ * kPi / kDipSeconds), kFollowRate);
    if (landBobTimer_ < kDipSeconds) landBobTimer_ += Time::Delta();
}

void HeadBob::Approach(Vec3 target, float rate) {
    transform().SetLocalPosition(Lerp(transform().LocalPosition(), target, rate * Time::Delta()));
}

}  // namespace KorvelStudios
