/*
 * Turns input into walking, jumping and looking. Each Update reads the inputs, takes the ground or
 * the air step by the grounded_ of the frame before, applies gravity, tests the ground again, then
 * moves and turns. Jump state lives across frames: jump_ holds a request until the feet leave the
 * ground, falling_ marks a real drop, and the next ground step turns falling_ into landing_.
 */
#include "characters/first_person/FirstPersonController.h"

#include "characters/first_person/BrambleInputs.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kTerminalVelocity = 53.f;  // m/s; it bounds only upward speed
constexpr float kGroundPull = -2.f;        // m/s, which keeps the feet on a slope
constexpr double kLandingSeconds = 0.8;
constexpr float kTurnSmoothing = 5.f, kLookSmoothing = 10.f;  // per second

}  // namespace

void FirstPersonController::Start() {
    mover_ = object().Get<CharacterMover>();
    jumpTimeoutDelta_ = JumpTimeout;
    // Euler angles may come as 350; wrapped to -10, such a pitch passes the clamp in Look instead
    // of ending at 90.
    SetRotation({WrapAngle(transform().EulerAngles().y), WrapAngle(CameraPivot->LocalEulerAngles().x)});
}

void FirstPersonController::Update() {
    ReadInputs();
    if (grounded_) {
        JumpFromGround();
    } else {
        FallThroughAir();
    }
    if (verticalVelocity_ < kTerminalVelocity) verticalVelocity_ += Gravity * Time::Delta();
    // With the default offset of -0.14 the centre lies 0.14 m above the feet, and a radius of 0.5
    // then reaches 0.36 m below them.
    grounded_ = Physics::CheckSphere(transform().Position() + kDown * GroundedOffset, GroundedRadius, GroundLayers);
    Move();
    Look();
    ProbeGroundMaterial();
}

void FirstPersonController::ResetInputs() {
    move_ = cameraLookInput_ = {};
    sprint_ = jump_ = false;
}

void FirstPersonController::ReadInputs() {
    if (!inputs) return ResetInputs();
    move_ = inputs->move;
    cameraLookInput_ = inputs->look;
    sprint_ = inputs->sprint;
    if (std::exchange(inputs->jump, false)) jump_ = true;
}

void FirstPersonController::JumpFromGround() {
    if (verticalVelocity_ < 0.f) {
        verticalVelocity_ = kGroundPull;
        // A jump onto a ledge ends here without ever having been a fall.
        jumping_ = false;
    }
    // The request is not cleared here: while the ground sphere still touches, this runs again and
    // renews the take-off speed, until FallThroughAir drops the request. JumpHeight 1.2 and
    // Gravity -15 give sqrt(36) = 6 m/s.
    if (jump_ && jumpTimeoutDelta_ <= 0.f) {
        landing_ = false;
        verticalVelocity_ = std::sqrt(JumpHeight * -2.f * Gravity);
        jumping_ = true;
    }
    if (jumpTimeoutDelta_ >= 0.f) jumpTimeoutDelta_ -= Time::Delta();

    if (falling_) {
        jumping_ = false;
        landTime_ = Time::Now();
        landing_ = true;
    } else if (Time::Now() - landTime_ >= kLandingSeconds) {
        landing_ = false;
    }
    falling_ = false;
}

void FirstPersonController::FallThroughAir() {
    jumpTimeoutDelta_ = JumpTimeout;
    // At the default radius this sphere reaches 1 m below the feet, so stepping off a low edge is
    // no fall. Once set, the flag holds until JumpFromGround clears it after touchdown.
    if (!falling_)
        falling_ = !Physics::CheckSphere(transform().Position() + kDown * 0.5f, GroundedRadius, GroundLayers);
    ProbeGroundMaterial();
    // A press made in the air is dropped, not saved for the landing.
    jump_ = false;
}

void FirstPersonController::Move() {
    const float dt = Time::Delta();
    const float wantedSpeed = (sprint_ ? SprintSpeed : MoveSpeed) * Length(move_);
    const float speed = Lerp(Length(Flat(mover_->Velocity())), wantedSpeed, dt * SpeedChangeRate);
    // Rounding to thousandths lets a fading speed reach exactly 0, which FootstepSFX tests for.
    speed_ = float(RoundToInt(speed * 1000.f)) / 1000.f;

    smoothMove_ =
        Lerp(smoothMove_, transform().Right() * move_.x + transform().Forward() * move_.y, dt * kTurnSmoothing);
    const auto touches = mover_->Move((Normalized(smoothMove_) * speed_ + kUp * verticalVelocity_) * dt);

    // Under a ceiling so low that the ground sphere never lets go, nothing else would end the take-off.
    if (touches.above && grounded_) jump_ = false;
}

void FirstPersonController::Look() {
    currentRotation += cameraLookInput_ * RotationSpeed;
    // Only pitch is bounded. Wrapping the yaw here would send the smoothed view the long way
    // round.
    currentRotation.y = Clamp(currentRotation.y, BottomClamp, TopClamp);
    lookVec_ = Lerp(lookVec_, currentRotation, Time::Delta() * kLookSmoothing);
    CameraPivot->SetLocalRotation(Euler(lookVec_.y, 0.f, 0.f));
    transform().SetRotation(Euler(0.f, lookVec_.x, 0.f));
}

void FirstPersonController::ProbeGroundMaterial() {
    constexpr float kInterval = 0.1f;
    sinceProbe_ += Time::Delta();
    if (sinceProbe_ < kInterval) return;
    sinceProbe_ = 0.f;
    if (const auto hit = Physics::Raycast(transform().Position() + kUp * 0.5f, -transform().Up(), 1.5f, GroundLayers))
        groundMaterial_ = hit->collider->Material();
}

void FirstPersonController::Focus() {
    constexpr float kDistance = 15.f;
    const Vec3 eye = transform().Position() + kUp * CameraPivot->Parent()->LocalPosition().y;
    if (const Ref<Camera> camera = Camera::Main()) camera->transform().LookAt(eye + CameraPivot->Forward() * kDistance);
}

// Removes at most one turn: 370 becomes 10, but 800 becomes 440 before the clamp.
float FirstPersonController::ClampAngle(float lfAngle, float lfMin, float lfMax) {
    if (lfAngle < -360.f) lfAngle += 360.f;
    if (lfAngle > 360.f) lfAngle -= 360.f;
    return Clamp(lfAngle, lfMin, lfMax);
}

}  // namespace KorvelStudios
