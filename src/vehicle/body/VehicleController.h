#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/math/Shapes.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace Vantor {

class VehicleSFX;
class Wheel;

/// The body of any vehicle: its wheels, its size, and how it is moving. Sits beside the Rigidbody.
class VehicleController : public engine::Component {
public:
    std::string VehicleName;
    std::vector<engine::Ref<Wheel>> Wheels;
    engine::Ref<engine::Transform> COM;  ///< a direct child that marks the centre of mass
    /// The renderers that decide whether the vehicle is on screen; the largest one when left empty.
    std::vector<engine::Ref<engine::MeshRenderer>> BaseViews;
    engine::Ref<engine::Transform> FirstPersonCameraPos;
    bool ShowBoundsGizmo = false;

    bool IsPlayerVehicle = false;  ///< while the player's controller is bound to it
    bool IsLocalVehicle = true;    ///< simulated on this device

    engine::Signal<> OnCollision;
    engine::Signal<VehicleController&, const engine::Collision&> CollisionAction, CollisionStayAction;
    engine::Signal<> BeforeResetVehicleAction, AfterResetVehicleAction;

    engine::Rigidbody& RB() const { return *body_; }
    /// Around the meshes it had at creation, in its own space.
    const engine::Bounds& Bounds() const { return bounds_; }
    /// The longest edge of the bounds.
    float Size() const { return size_; }
    engine::Ref<Vantor::VehicleSFX> VehicleSFX();
    /// Looked at twice a second at most.
    bool VehicleIsVisible();
    bool VehicleIsGrounded() const { return grounded_; }

    /// m/s.
    float CurrentSpeed() const { return speed_; }
    /// km/h or mph, as the settings say.
    float SpeedInHour() const;
    /// Degrees from where the body points to where it is going; positive to its right.
    float VelocityAngle() const { return velocityAngle_; }
    float PrevVelocityAngle() const { return prevVelocityAngle_; }
    /// 1 forwards, -1 backwards, 0 below 1 m/s.
    int VehicleDirection() const;

    /// Lifts the vehicle and sets it upright, at rest.
    virtual void ResetVehicle();
    /// Repairs it.
    virtual void RestoreVehicle();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

protected:
    void OnCreate() override;
    void FixedUpdate() override;

private:
    void Measure();
    void DrawGizmos();

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<Vantor::VehicleSFX> sound_;
    engine::Bounds bounds_;
    float size_ = 0.f;
    double lastCheckVisibleTime_ = -engine::kInfinity;
    bool visible_ = false;
    bool grounded_ = false;
    float speed_ = 0.f;
    float velocityAngle_ = 0.f, prevVelocityAngle_ = 0.f;
};

}  // namespace Vantor
