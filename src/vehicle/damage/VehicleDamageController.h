#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "vehicle/damage/DamageMeshData.h"
#include "vehicle/damage/DamageableObject.h"

namespace engine {
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace Vantor {

class DetachableObject;
class VehicleController;

/// One contact of a collision.
struct DamageData {
    engine::Vec3 DamagePoint;
    engine::Vec3 DamageForce;  ///< into the vehicle
    engine::Vec3 SurfaceNormal;
    float MassFactor = 1.f;        ///< below 1 for something much lighter than the vehicle
    float DamageMultiplier = 1.f;  ///< this contact's share of its collision
};

/// Turns a vehicle's collisions into dents, broken parts and loose panels, and repairs them. Sits beside the Rigidbody.
class VehicleDamageController final : public engine::Component {
public:
    struct Settings {
        float DamageFactor = 1.f;
        float MaxCollisionMagnitude = 50.f;   ///< a harder blow counts as this
        float MaxImpulseMagnitude = 35.f;     ///< kN·s
        float MaxDeformRadiusInMaxMag = 3.f;  ///< metres, for the hardest blow
        float DeformMultiplier = 0.3f;
        engine::Curve DamageDistanceCurve;  ///< by (distance / radius)²
        int MaxContactPoints = 3;           ///< taken from a collision, and applied in a step
        int MaxDamageQueueCount = 200;
        bool UseNoise = true;
        int NoiseSize = 10;
        bool CalculateNormals = true;
        bool MoveCarWhileRestoring = true;  ///< a repair lifts the vehicle and sets it upright
        bool SmoothMeshRestore = true;
        engine::Curve SmoothRestoreCurve{{{0.f, 0.f, -0.8f, -0.8f}, {1.f, 1.f, -1.4f, -1.4f}}};
        float SmoothRestoreSpeed = 2.f;  ///< per second
    };

    bool DeformMesh = false;  ///< without it nothing is damaged at all
    Settings settings;
    std::vector<engine::Ref<engine::MeshRenderer>> IgnoreDeformMeshes;
    std::vector<engine::Ref<engine::MeshCollider>> IgnoreDeformColliders;
    /// Nothing below these is dented.
    std::vector<engine::Ref<engine::Transform>> IgnoreFindInChildsMeshesAndColliders;
    bool EnableLogAndGizmo = false;

    /// A crash, with its relative speed times the vehicle's mass.
    engine::Signal<float> onCollisionCallback;
    engine::Signal<const DamageData&> OnDamageAction;
    engine::Signal<> OnRestoreAction;

    bool IsInited() const { return inited_; }
    /// The mean of the meshes that can be dented.
    engine::Vec3 CenterPoint() const { return transform().TransformPoint(localCenterPoint_); }

    void RestoreCar();
    void ForceRestoreCar();
    void CopySettings(const VehicleDamageController& otherController) { settings = otherController.settings; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    /// A contact that is being applied.
    struct Blow {
        engine::Vec3 point, force;
        float strength;      ///< for parts and panels
        float radius;        ///< metres
        float displacement;  ///< metres for each unit of force
    };

    void OnCreate() override;
    void Start() override;
    void FixedUpdate() override { ProcessQueue(); }

    void CollectMeshes();
    bool IsBelowIgnored(const engine::Component& component) const;
    float MassFactor(const engine::Collision& collision) const;
    void QueueCollision(const engine::Collision& collision, bool fromStay);
    void ProcessQueue();
    /// False when the blow only glanced off.
    bool DoSetDamage(const DamageData& data);
    /// How much of the blow is felt at that squared distance; nothing beyond its radius.
    std::optional<float> Falloff(const Blow& blow, float sqrDistance) const;
    void Dent(DamageMeshData& mesh, const Blow& blow) const;
    void HitParts(const Blow& blow, float share);
    void HitPanels(const Blow& blow);
    void Finalize();

    engine::Pose UprightPose() const;
    engine::Routine SmoothRestoreCar();
    engine::Routine ChangeRigidbody();
    engine::Routine BlendMeshesBack();
    void RestoreMeshes();
    void RestoreParts();
    void RestoreMoveables();
    void DrawGizmos() const;

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<VehicleController> vehicle_;
    std::vector<DamageMeshData> meshes_;
    std::vector<engine::Ref<DetachableObject>> panels_;
    std::vector<DamageableObjectData> parts_;
    std::vector<engine::Ref<MoveableDO>> moveables_;
    engine::Vec3 localCenterPoint_;
    float initialMass_ = 0.f;
    bool inited_ = false;
    std::deque<DamageData> queue_;
    std::deque<DamageData> recentContacts_;  ///< for the gizmos
};

}  // namespace Vantor
