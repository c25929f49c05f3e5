#pragma once

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {
class CharacterMover;
}

namespace KorvelStudios {

class BrambleInputs;

/// Walks, sprints and jumps with the CharacterMover beside it, and turns the view.
class FirstPersonController : public engine::Component {
public:
    float MoveSpeed = 4.f, SprintSpeed = 6.f;  ///< m/s
    float RotationSpeed = 1.f;
    float SpeedChangeRate = 10.f;   ///< per second
    float JumpHeight = 1.2f;        ///< metres
    float Gravity = -15.f;          ///< m/s²
    float JumpTimeout = 0.1f;       ///< seconds on the ground before the next jump
    float GroundedOffset = -0.14f;  ///< metres from the feet down to the centre of the ground sphere
    float GroundedRadius = 0.5f;
    engine::LayerMask GroundLayers = 0;
    engine::Ref<engine::Transform> CameraPivot;  ///< takes the pitch
    float TopClamp = 90.f, BottomClamp = -90.f;  ///< degrees of pitch

    engine::Ref<BrambleInputs> inputs;
    /// Yaw and pitch in degrees. The view follows it smoothly.
    engine::Vec2 currentRotation{0.f};

    bool Grounded() const { return grounded_; }
    /// From the take-off until it is down again.
    bool Jumping() const { return jumping_; }
    /// Well clear of the ground; still true in the frame it touches down.
    bool falling() const { return falling_; }
    /// For a moment after a fall.
    bool landing() const { return landing_; }
    float moveSpeed() const { return speed_; }
    /// As a share of the sprint speed.
    float moveSpeedValue() const { return speed_ / SprintSpeed; }
    /// Of the ground seen last.
    const engine::PhysicsMaterialPtr& groundMaterial() const { return groundMaterial_; }

    void ResetInputs();
    /// Snaps the view.
    void SetRotation(engine::Vec2 rotation) { currentRotation = lookVec_ = rotation; }
    /// Turns the main camera to what the walker looks at.
    void Focus();
    static float ClampAngle(float lfAngle, float lfMin, float lfMax);

private:
    void Start() override;
    void Update() override;

    void ReadInputs();
    void JumpFromGround();
    void FallThroughAir();
    void Move();
    void Look();
    void ProbeGroundMaterial();

    engine::Ref<engine::CharacterMover> mover_;
    engine::Vec2 move_{0.f}, cameraLookInput_{0.f};
    bool sprint_ = false, jump_ = false;

    bool grounded_ = true, jumping_ = false, falling_ = false, landing_ = false;
    double landTime_ = 0.0;
    float speed_ = 0.f, verticalVelocity_ = 0.f;
    float jumpTimeoutDelta_ = 0.f, sinceProbe_ = 0.f;
    engine::Vec3 smoothMove_ = engine::kZero;
    engine::Vec2 lookVec_{0.f};
    engine::PhysicsMaterialPtr groundMaterial_;
};

/// An angle in degrees brought into -180..180.
inline float WrapAngle(float angle) {
    return engine::Repeat(angle + 180.f, 360.f) - 180.f;
}

}  // namespace KorvelStudios
