/*
 * Decides when the character swims, moves him through the water and brings him out over a ledge.
 * Update also works while another state is current: it measures submergence with a downward ray
 * and queues this state once he is deep enough. Within the state, UpdateBehaviour swims until
 * FindLedge succeeds, and from then on Land carries out the climb. Leaving the water volume or
 * finishing the climb raises forceExit, which leads back to NormalMovement.
 */
#include "characters/walker/CharacterSwimmingState.h"

#include "engine/animation/Animator.h"
#include "kits/character/CharacterVolume.h"
#include "kits/character/NormalMovement.h"

using namespace engine;

namespace {

// Shares of submergence, not metres. Update asks for the state from 0.65, but CheckEnterTransition
// accepts anything above 0.4, so a slight bob between the two does not refuse it.
constexpr float kStartsSwimming = 0.65f, kMayEnter = 0.4f, kFeelsWater = 0.1f, kTooDeepToClimb = 0.9f;
constexpr float kLeastSwimmingSpeed = 6.f;  ///< m/s that the stick asks for at full push
constexpr float kBodyChangeRate = 5.f;      ///< per second
constexpr float kClimbSpeed = 3.f;          ///< m/s

Animator* AnimatorOf(const kits::CharacterActor& actor) {
    return actor.Animator().Get();
}

}  // namespace

void CharacterSwimmingState::Start() {
    controller_ = object().Get<kits::CharacterStateController>();
    materialController = kits::GetInBranch<kits::MaterialController>(object());
    if (!materialController) return;
    materialController->OnVolumeEnter.Connect(this, &CharacterSwimmingState::OnVolumeEnter);
    materialController->OnVolumeExit.Connect(this, &CharacterSwimmingState::OnVolumeExit);
}

float CharacterSwimmingState::WaterRay(const kits::CharacterActor& actor) const {
    // With a range of 1 m, a surface 0.35 m below the ray's start gives 0.65, and one 1.2 m below
    // gives -0.2.
    const auto hit = Physics::Raycast(actor.Position() + actor.Up() * submergenceOffset, -actor.Up(),
                                      submergenceRange + 0.5f, {waterLayerMask, Triggers::Include});
    // Not clamped: above the water the value goes below zero.
    return hit ? 1.f - hit->distance / submergenceRange : 0.f;
}

void CharacterSwimmingState::Update() {
    if (!controller_) return;
    const kits::CharacterActor& actor = controller_->Actor();
    if (IsOnWaterTrigger) {
        const auto hit = Physics::Raycast(actor.Position() + actor.Up() * submergenceOffset, -actor.Up(),
                                          submergenceRange + 0.5f, {waterLayerMask, Triggers::Include});
        // Deep under, the ray starts below the surface and finds nothing.
        submergence = hit ? 1.f - hit->distance / submergenceRange : 1.f;
    } else {
        submergence = 0.f;
        // Here a miss counts as 0, not as deep water, since nothing has yet told of any water.
        // Once water is felt, submergence stays 0 for this frame and is measured from the next
        // Update on.
        if (WaterRay(actor) < kFeelsWater) return;
        IsOnWaterTrigger = true;
    }
    if (submergence >= kStartsSwimming && swimmingState == SwimmingState::None)
        controller_->EnqueueTransition<CharacterSwimmingState>();

    if (Animator* animator = AnimatorOf(actor); animator && controller_->CurrentState().Get() == this) {
        animator->SetFloat(verticalSpeedParameter, actor.verticalVelocity);
        animator->SetFloat(planarSpeedParameter, Length(actor.planarVelocity));
    }
}

void CharacterSwimmingState::OnVolumeEnter(kits::CharacterVolume& volume) {
    if (volume.tagName != kWaterTag) return;
    IsOnWaterTrigger = true;
    submergence = 0.f;
}

void CharacterSwimmingState::OnVolumeExit(kits::CharacterVolume& volume) {
    if (volume.tagName != kWaterTag) return;
    submergence = 0.f;
    // Leaving the volume during the climb must not cut it short; Land raises forceExit itself.
    if (swimmingState != SwimmingState::Swimming) return;
    forceExit = true;
    IsOnWaterTrigger = false;
}

bool CharacterSwimmingState::CheckEnterTransition(kits::CharacterStateController&) {
    // Depth alone is not enough: a ray that misses can read as 1, so the volume has to confirm the
    // water.
    return swimmingState == SwimmingState::None && materialController && materialController->IsIn(kWaterTag) &&
           submergence > kMayEnter;
}

void CharacterSwimmingState::EnterBehaviour(kits::CharacterStateController& character) {
    kits::CharacterActor& actor = character.Actor();
    forceExit = false;
    wasGrounded = actor.WasGrounded();
    // The water, not the clips, moves a swimmer, and it may lie in the water as it will.
    actor.SetUseRootMotion(false);
    actor.constrainRotation = false;
    // Keeps the bottom from counting as ground while he swims.
    actor.alwaysNotGrounded = true;
    actor.planarVelocity = kZero;
    swimmingState = SwimmingState::Swimming;
    if (Animator* animator = AnimatorOf(actor)) animator->SetBool("Swimming", true);
}

// Casts two rays. The first, from the body's centre up to the top point, must be clear. The second
// starts ahead of that point and looks down a short way, so with the default offsets a ledge
// counts only between 1.75 and 1.8 m above the feet.
std::optional<RaycastHit> CharacterSwimmingState::FindLedge(const kits::CharacterActor& actor) const {
    if (submergence >= kTooDeepToClimb) return std::nullopt;
    // At a wall he reaches straight into it, whichever way he faces.
    const Vec3 direction = actor.WallContactNormal() ? -*actor.WallContactNormal() : actor.Forward();
    const QueryFilter edges(edgeLayerMask, Triggers::Ignore, &actor.transform(),
                            detectRigidbodies ? Bodies::Include : Bodies::Ignore);
    const Vec3 top = actor.Position() + actor.Up() * upwardsDetectionOffset;
    const Vec3 up = top - actor.Center();
    if (Physics::Raycast(actor.Center(), up, Length(up), edges)) return std::nullopt;
    const auto hit =
        Physics::Raycast(top + direction * forwardDetectionOffset, -actor.Up(), ledgeDetectionDistance, edges);
    // A ledge sloping 30 degrees can be climbed, one of 60 cannot.
    if (!hit || Angle(hit->normal, actor.Up()) > MaxLedgeVerticalAngle) return std::nullopt;
    return hit;
}

void CharacterSwimmingState::Swim(kits::CharacterStateController& character, float dt) {
    kits::CharacterActor& actor = character.Actor();
    // UpdateBehaviour has checked the controller and the water tag before it calls this.
    const float multiplier = materialController->CurrentVolume()->speedMultiplier;
    const Vec3 wanted =
        character.InputMovementReference() * multiplier * std::max(Length(actor.planarVelocity), kLeastSwimmingSpeed);
    // From rest, with full stick and a multiplier of 1, the goal is 6 m/s; at 20 m/s² a step of
    // 0.02 s adds 0.4 m/s.
    actor.planarVelocity = MoveTowards(actor.planarVelocity, wanted, acceleration * dt);

    const Vec3 input = character.InputMovementReference();
    targetLookingDirection = SqrLength(input) > 0.f ? input : actor.Forward();
    const float turn = SignedAngle(Flat(actor.Forward()), Flat(targetLookingDirection), kUp);
    // Each step covers a share of the angle that is left: 90 degrees at rate 5 and 0.02 s turns
    // him by 9. The clamp keeps a long frame from overshooting.
    actor.SetYaw(actor.Yaw() + turn * Clamp01(lookingDirectionSpeed * dt));

    // Lift begins at 0.3 and is full at 1, so 0.65 gives half. Rising lowers submergence, and the
    // push fades towards the surface.
    const float lift = Clamp01((submergence - 0.3f) / 0.7f);
    actor.verticalVelocity = MoveTowards(actor.verticalVelocity, buoyancy * lift, accelerationUpDown * dt);
    const Vec2 size = actor.BodySize();
    // Only the height shrinks: from 1.8 m, a step of 0.02 s gives 1.68 m.
    actor.SetBodySize({actor.DefaultBodySize().x, Lerp(size.y, kSwimmingHeight, dt * kBodyChangeRate)});
}

void CharacterSwimmingState::Land(kits::CharacterActor& actor, float dt) {
    Animator* animator = AnimatorOf(actor);
    // The animator paces the climb. Having none counts as "Exit", so the climb ends at once
    // instead of waiting for a clip.
    const std::string_view playing = animator ? animator->CurrentState() : std::string_view("Exit");
    if (playing == "Exit") {
        actor.ForceGrounded();
        forceExit = true;
    } else if (playing == "Landing") {
        // Kinematic, so that forces do not disturb the move to the ledge; ExitBehaviour switches
        // it off again.
        if (!actor.IsKinematic()) actor.SetKinematic(true);
        actor.MoveKinematic(MoveTowards(actor.Position(), LandingPositionExitWater, kClimbSpeed * dt));
    }
    actor.SetBodySize(Lerp(actor.BodySize(), actor.DefaultBodySize(), dt * kBodyChangeRate));
}

void CharacterSwimmingState::UpdateBehaviour(kits::CharacterStateController& character, float dt) {
    kits::CharacterActor& actor = character.Actor();
    if (Animator* animator = AnimatorOf(actor)) {
        animator->SetBool(groundedParameter, wasGrounded);
        animator->SetFloat(horizontalAxisParameter, character.Actions().movement.x);
        animator->SetFloat(verticalAxisParameter, character.Actions().movement.y);
        animator->SetFloat(heightParameter, actor.BodySize().y);
    }
    if (swimmingState == SwimmingState::Landing) {
        Land(actor, dt);
        return;
    }
    if (swimmingState != SwimmingState::Swimming) return;
    if (materialController && materialController->IsIn(kWaterTag)) Swim(character, dt);
    if (const auto ledge = FindLedge(actor)) {
        LandingHitInfo = ledge;
        LandingPositionExitWater = ledge->point;
        // The next update goes to Land, so the trigger below fires once a climb. The speeds are
        // cleared to keep the swim from carrying him on.
        swimmingState = SwimmingState::Landing;
        actor.planarVelocity = kZero;
        actor.verticalVelocity = 0.f;
        if (Animator* animator = AnimatorOf(actor)) animator->SetTrigger("Landing");
    }
}

void CharacterSwimmingState::CheckExitTransition(kits::CharacterStateController& character) {
    if (forceExit) character.EnqueueTransition<kits::NormalMovement>();
}

void CharacterSwimmingState::ExitBehaviour(kits::CharacterStateController& character) {
    kits::CharacterActor& actor = character.Actor();
    submergence = 0.f;
    actor.planarVelocity = kZero;
    actor.verticalVelocity = 0.f;
    // Lifted before ForceGrounded below, which asks for the opposite.
    actor.alwaysNotGrounded = false;
    forceExit = IsOnWaterTrigger = false;
    // Update and CheckEnterTransition both require None, so without this he could not swim a
    // second time.
    swimmingState = SwimmingState::None;
    actor.SetKinematic(false);
    actor.SetBodySize(actor.DefaultBodySize());
    actor.ForceGrounded();
    if (Animator* animator = AnimatorOf(actor)) animator->SetBool("Swimming", false);
}
