#pragma once

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace kits {

/// The physical side of a character, with its feet at the object's origin. It adds its own rigid body and a capsule
/// that floats a step above the ground, so kerbs and stairs pass under it while walls, cars and triggers meet it as
/// usual. States set its velocities before each step; gravity is theirs too.
class CharacterActor : public engine::Component {
public:
    struct Settings {
        engine::Vec2 size{0.6f, 1.8f};  ///< width and height, metres
        float mass = 70.f;              ///< kg
        float stepHeight = 0.4f;        ///< metres it climbs, and follows the ground down, without leaving it
        float slopeLimit = 50.f;        ///< degrees; anything steeper is not stable
        engine::LayerMask solidLayers = engine::kAllLayers;
    };
    Settings settings;

    engine::Vec3 planarVelocity = engine::kZero;  ///< m/s; what a wall stops is taken out of it
    float verticalVelocity = 0.f;                 ///< m/s; above zero it leaves the ground
    /// It looks for no ground and stays in the air, as in water.
    bool alwaysNotGrounded = false;
    /// It stands upright and turns only about the world's up. Off, it keeps whatever tilt its object has and turns
    /// about its own up.
    bool constrainRotation = true;

    engine::Signal<engine::Vec3, engine::Quat> OnTeleport;
    engine::Signal<> OnStableStateEnter;

    bool IsGrounded() const { return ground_.has_value(); }
    /// On ground that it can stand on.
    bool IsStable() const { return ground_ && engine::Angle(ground_->normal, engine::kUp) <= settings.slopeLimit; }
    bool IsFalling() const { return !IsStable() && verticalVelocity < 0.f; }
    engine::Vec3 GroundNormal() const { return ground_ ? ground_->normal : engine::kUp; }
    /// Seconds on stable ground since it last landed; 0 while off it.
    float GroundedTime() const { return groundedTime_; }
    /// Takes the ground under it at the next step, even from a little above.
    void ForceGrounded() { forceGrounded_ = true; }

    engine::Vec2 BodySize() const { return settings.size; }
    engine::Vec2 DefaultBodySize() const { return defaultSize_; }
    /// Width and height; the capsule follows, never shorter than it is wide.
    void SetBodySize(engine::Vec2 size);
    /// Whether it stood on stable ground before the last step.
    bool WasGrounded() const { return wasStable_; }
    /// The wall it ran into during the last step, if any.
    std::optional<engine::Vec3> WallContactNormal() const { return wallNormal_; }
    /// A kinematic actor is moved only by MoveKinematic: no gravity, walls or ground.
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    /// Reached during the next step.
    void MoveKinematic(engine::Vec3 position);
    engine::Vec3 Position() const { return transform().Position(); }
    engine::Vec3 Center() const { return Position() + Up() * settings.size.y * 0.5f; }
    engine::Vec3 Forward() const { return transform().Forward(); }
    engine::Vec3 Up() const { return transform().Up(); }
    engine::Vec3 Velocity() const { return planarVelocity + engine::kUp * verticalVelocity; }
    engine::Ref<engine::Rigidbody> Body() const { return body_; }
    /// The one below the actor, if any.
    engine::Ref<engine::Animator> Animator() const { return animator_; }

    /// With root motion the animator's clips, not `planarVelocity`, carry it over the ground: each step goes as far as
    /// the root bone stepped since the last one. Without an animator it changes nothing.
    bool UseRootMotion() const { return useRootMotion_; }
    void SetUseRootMotion(bool use);

    /// Degrees; reached during the next step.
    void SetYaw(float yaw) { yaw_ = yaw; }
    float Yaw() const { return yaw_; }
    /// Arrives upright and at rest.
    void Teleport(engine::Vec3 position, engine::Quat rotation);

    /// After the states.
    int ExecutionOrder() const override { return 10; }

private:
    struct Ground {
        float height;
        engine::Vec3 normal;
    };

    void OnCreate() override;
    void FixedUpdate() override;

    float Radius() const { return settings.size.x * 0.5f; }
    /// Where the body turns to at the next step.
    engine::Quat Facing() const;
    void TakeRootMotion();
    void SlideAlongWalls();
    std::optional<Ground> ProbeGround(engine::Vec3 feet, float below) const;
    bool HeadIsBlocked() const;

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::CapsuleCollider> capsule_;
    engine::Ref<engine::Animator> animator_;
    engine::Vec2 defaultSize_{0.f};
    std::optional<engine::Vec3> wallNormal_;
    std::optional<engine::Vec3> kinematicTarget_;
    bool kinematic_ = false;
    bool wasStable_ = false;
    std::optional<Ground> ground_;
    float yaw_ = 0.f;
    float groundedTime_ = 0.f;
    bool forceGrounded_ = false;
    bool useRootMotion_ = false;
};

}  // namespace kits
