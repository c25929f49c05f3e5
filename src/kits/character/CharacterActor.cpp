#include "kits/character/CharacterActor.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace kits {

using namespace engine;

namespace {

/// The gap kept to walls. The character stops short of a parked car rather than shoving it.
constexpr float kSkin = 0.04f;
/// The share of a step's height that is made up in one fixed step, which rounds a kerb off.
constexpr float kStepEasing = 0.45f;

}  // namespace

void CharacterActor::OnCreate() {
    body_ = object().Add<Rigidbody>(
        Rigidbody::Settings{.mass = settings.mass, .useGravity = false, .freezeRotation = true});
    const float height = settings.size.y - settings.stepHeight;
    auto& capsule = object().Add<CapsuleCollider>(Radius(), height, kUp * (settings.stepHeight + height * 0.5f));
    capsule_ = capsule;
    defaultSize_ = settings.size;
    capsule.SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{.name = "Character", .friction = 0.f}));
    animator_ = object().GetInChildren<engine::Animator>(Inactive::Include);
    yaw_ = transform().EulerAngles().y;
}

void CharacterActor::Teleport(Vec3 position, Quat rotation) {
    yaw_ = EulerAngles(rotation).y;
    transform().SetPose(position, Euler(0.f, yaw_, 0.f));
    planarVelocity = kZero;
    verticalVelocity = 0.f;
    if (body_) body_->SetVelocity(kZero);
    OnTeleport(position, transform().Rotation());
}

void CharacterActor::SetBodySize(Vec2 size) {
    settings.size = size;
    if (!capsule_) return;
    const float height = std::max(size.y - settings.stepHeight, size.x);
    capsule_->SetRadius(size.x * 0.5f);
    capsule_->SetHeight(height);
    capsule_->SetCenter(kUp * (size.y - height * 0.5f));
}

void CharacterActor::SetUseRootMotion(bool use) {
    useRootMotion_ = use;
    if (!animator_) return;
    animator_->applyRootMotion = use;
    // What the clips stepped before this is not ours to take.
    animator_->TakeRootMotion();
}

Quat CharacterActor::Facing() const {
    const Quat turned = Euler(0.f, yaw_, 0.f);
    return constrainRotation ? turned : FromToRotation(kUp, transform().Up()) * turned;
}

void CharacterActor::TakeRootMotion() {
    if (!useRootMotion_ || !animator_) return;
    // Animation runs once a frame and steps may be several: a step with nothing new goes on as the last one went.
    if (const auto [travel, seconds] = animator_->TakeRootMotion(); seconds > 0.f)
        planarVelocity = Flat(travel) / seconds;
}

void CharacterActor::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    kinematicTarget_.reset();
}

void CharacterActor::MoveKinematic(Vec3 position) {
    kinematicTarget_ = position;
}

void CharacterActor::FixedUpdate() {
    const float dt = Time::Delta();
    const bool wasStable = wasStable_ = IsStable();
    if (kinematic_) {
        ground_.reset();
        body_->SetVelocity(kZero);
        if (kinematicTarget_) body_->MovePosition(*std::exchange(kinematicTarget_, std::nullopt));
        body_->MoveRotation(Facing());
        return;
    }
    wallNormal_.reset();
    TakeRootMotion();
    SlideAlongWalls();
    if (verticalVelocity > 0.f && HeadIsBlocked()) verticalVelocity = 0.f;

    // Look where the feet are about to be: a step down while walking, else only as far as the fall reaches.
    const Vec3 feet = body_->Position() + planarVelocity * dt;
    float reach = wasStable ? settings.stepHeight : -verticalVelocity * dt + kSkin;
    if (std::exchange(forceGrounded_, false)) {
        verticalVelocity = std::min(verticalVelocity, 0.f);
        reach = std::max(reach, settings.stepHeight);
    }
    ground_ = verticalVelocity > 0.f || alwaysNotGrounded ? std::nullopt : ProbeGround(feet, reach);

    float rise = verticalVelocity;
    if (IsStable()) {
        rise = (ground_->height - feet.y) / dt * (wasStable ? kStepEasing : 1.f);
        verticalVelocity = 0.f;
    }
    body_->SetVelocity(planarVelocity + kUp * rise);
    body_->MoveRotation(Facing());
    groundedTime_ = IsStable() ? (wasStable ? groundedTime_ + dt : 0.f) : 0.f;
    if (IsStable() && !wasStable) OnStableStateEnter();
}

void CharacterActor::SlideAlongWalls() {
    const Vec3 feet = body_->Position();
    const Vec3 low = feet + kUp * (settings.stepHeight + Radius()), high = feet + kUp * (settings.size.y - Radius());
    const QueryFilter solid(settings.solidLayers, Triggers::Ignore, &transform());
    // Twice, for the second wall of a corner. The probe is thinner than the body, so it never starts inside a wall.
    for (int wall = 0; wall < 2 && SqrLength(planarVelocity) > 1e-6f; ++wall) {
        const float ahead = Length(planarVelocity) * Time::Delta() + 2.f * kSkin;
        const auto hit = Physics::CapsuleCast(low, high, Radius() - kSkin, planarVelocity, ahead, solid);
        if (!hit || Angle(hit->normal, kUp) <= settings.slopeLimit) return;
        const Vec3 normal = Normalized(Flat(hit->normal));
        wallNormal_ = normal;
        planarVelocity -= normal * std::min(Dot(planarVelocity, normal), 0.f);
    }
}

std::optional<CharacterActor::Ground> CharacterActor::ProbeGround(Vec3 feet, float below) const {
    const QueryFilter solid(settings.solidLayers, Triggers::Ignore, &transform());
    const float above = settings.stepHeight + Radius();
    const Vec3 origin = feet + kUp * above;
    auto hit = Physics::Raycast(origin, kDown, above + below, solid);
    // On the brink of a ledge or over a crack the middle finds nothing, but the rest of the sole does.
    if (!hit) hit = Physics::SphereCast(origin, Radius() - kSkin, kDown, above + below - Radius() + kSkin, solid);
    if (!hit) return std::nullopt;
    return Ground{hit->point.y, hit->normal};
}

bool CharacterActor::HeadIsBlocked() const {
    const Vec3 head = body_->Position() + kUp * (settings.size.y - Radius());
    const QueryFilter solid(settings.solidLayers, Triggers::Ignore, &transform());
    return Physics::Raycast(head, kUp, Radius() + verticalVelocity * Time::Delta(), solid).has_value();
}

}  // namespace kits
