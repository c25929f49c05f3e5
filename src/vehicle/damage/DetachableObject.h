#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace engine {
class HingeJoint;
class Rigidbody;
}  // namespace engine

namespace Vantor {

class DamageableObject;
class VehicleController;
class VehicleDamageController;

/// One way in which a loose panel can hang. Angles are degrees.
struct PartJoint {
    engine::Vec3 hingeAnchor;
    engine::Vec3 hingeAxis = engine::kRight;
    bool useLimits = false;
    float minLimit = 0, maxLimit = 0, bounciness = 0;
    bool useSpring = false;
    float springTargetPosition = 0, springForce = 0, springDamper = 0;
    /// The wind swings the panel and in the end tears it off.
    bool UseDetachSpeed = false;
    float springTargetPositionMaxSpeed = 0, springForceMaxSpeed = 0;
    float maxDetachSpeed = 0;  ///< m/s
    int carDirection = 0;      ///< 1 when the wind catches it going forwards, -1 backwards, 0 either way
    float DetachTime = 0;      ///< seconds above that speed
};

/// A body panel: attached, then loose on a hinge once it has taken enough, then torn off.
class DetachableObject final : public engine::Component {
public:
    float Mass = 0.1f;
    float Drag = 0.f;
    float AngularDrag = 0.05f;
    /// The damage it takes before it comes loose. 0 is loose from the start; below 0 it never is.
    float LooseForce = 1.f;
    float BreakForce = 25.f;        ///< N on the hinge
    std::vector<PartJoint> Joints;  ///< one is picked at random
    std::vector<engine::Vec3> DamageCheckPoints{engine::kZero};
    bool UseLoseHealth = true;  ///< damage adds up; otherwise it takes a single blow of LooseForce
    bool DisableCollidersBeetwenLoseAndDetach = false;

    engine::Signal<> OnLoseAction;
    engine::Signal<> OnDetachAction;

    bool IsLoose() const { return loose_; }
    bool IsDetached() const { return detached_; }
    engine::Ref<engine::HingeJoint> Hinge() const { return hinge_; }
    engine::Vec3 InitialPos() const { return initialPose_.position; }

    void SetDamageForce(float force);
    void SetAsLoose();
    void RestoreObject();

    void OnJointBreak(float force) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    struct ColliderState {
        engine::Ref<engine::Collider> collider;
        bool enabled;
    };

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void HangOnHinge();
    bool TornOff() const;
    /// Swings the panel by the vehicle's speed; true when it has been too fast for too long.
    bool FlapInTheWind();
    void Detach();
    void SwitchColliders(bool on);
    void DrawGizmos();

    std::vector<engine::Ref<DamageableObject>> destroyableChilds_;
    std::vector<ColliderState> colliders_;
    engine::Ref<engine::Rigidbody> body_, parentBody_;
    engine::Ref<VehicleDamageController> damageController_;
    engine::Ref<VehicleController> vehicle_;
    engine::Ref<engine::HingeJoint> hinge_;
    engine::Ref<engine::Transform> initialParent_;
    engine::Pose initialPose_;
    engine::Vec3 onStartJointPos_;  ///< the hinge in the parent's space, when the panel came loose
    PartJoint chosenJoint_;
    float looseHealth_ = 0.f;
    float detachTimer_ = 0.f;
    bool started_ = false, loose_ = false, detached_ = false, childsIsDestroyed_ = false;
};

}  // namespace Vantor
