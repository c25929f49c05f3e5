// Taking damage. Repair is in VehicleRepair.cpp.
#include "vehicle/damage/VehicleDamageController.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/body/VehicleController.h"
#include "vehicle/common/Extentions.h"
#include "vehicle/damage/DetachableObject.h"

namespace Vantor {

using namespace engine;

namespace {

// Compared with relative speed times the vehicle's mass: a 1000 kg vehicle reports a crash at 3
// m/s (3000) but not at 1.5 m/s (1500).
constexpr float kCrashForce = 2000.f;  // kg·m/s
constexpr float kImpulseScale = 0.001f;
constexpr float kLightMassRatio = 0.1f;
constexpr float kGlancingFactor = 0.02f;
constexpr std::size_t kGizmoContacts = 20;

template <class T>
bool Lists(const std::vector<Ref<T>>& list, const Ref<T>& item) {
    return std::ranges::find(list, item) != list.end();
}

float SqrDistanceToCentre(const DamageableObject& part, Vec3 point) {
    return SqrLength(part.transform().TransformPoint(part.LocalCenterPoint()) - point);
}

}  // namespace

void VehicleDamageController::OnCreate() {
    body_ = object().Get<Rigidbody>();
    vehicle_ = object().Get<VehicleController>();
    Gizmos::OnDraw.Connect(this, [this] { DrawGizmos(); });
}

// CollectMeshes has to run before the mean is taken, as it fills meshes_. Each vertex counts once,
// so a dense mesh pulls the centre harder: 300 vertices around x = 0 and 100 around x = 4 give x =
// 1.
void VehicleDamageController::Start() {
    initialMass_ = body_->Mass();
    CollectMeshes();
    panels_ = object().GetAllInChildren<DetachableObject>();
    moveables_ = object().GetAllInChildren<MoveableDO>(Inactive::Include);
    parts_.clear();
    for (const auto& part : object().GetAllInChildren<DamageableObject>()) parts_.push_back({part});

    Vec3 sum = kZero;
    std::size_t count = 0;
    for (const DamageMeshData& mesh : meshes_) {
        for (const Vec3& vertex : mesh.InitialVerts) sum += vertex + mesh.Transform->LocalPosition();
        count += mesh.InitialVerts.size();
    }
    localCenterPoint_ = count > 0 ? sum / float(count) : kZero;
    inited_ = true;
}

void VehicleDamageController::CollectMeshes() {
    meshes_.clear();
    for (const auto& view : object().GetAllInChildren<MeshRenderer>()) {
        if (!view->mesh || view.As<SkinnedMeshRenderer>() || Lists(IgnoreDeformMeshes, view) || IsBelowIgnored(*view))
            continue;
        view->OwnMesh();
        Ref<MeshCollider> collider = view->object().Get<MeshCollider>();
        // An ignored collider keeps its shape while the rendered mesh beside it can still be
        // dented.
        if (Lists(IgnoreDeformColliders, collider)) collider = nullptr;
        if (collider) collider->SetSharedMesh(view->mesh);
        meshes_.emplace_back(view->transform(), view->mesh, collider);
    }
    if (meshes_.empty()) Log::Error("DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)");

    // A collider beside a renderer from IgnoreDeformMeshes can still be taken here; listing it in
    // IgnoreDeformColliders keeps it out.
    for (const auto& collider : object().GetAllInChildren<MeshCollider>()) {
        const bool taken = std::ranges::find(meshes_, collider, &DamageMeshData::MeshCollider) != meshes_.end();
        if (taken || !collider->SharedMesh() || Lists(IgnoreDeformColliders, collider) || IsBelowIgnored(*collider))
            continue;
        meshes_.emplace_back(collider->transform(), std::make_shared<Mesh>(*collider->SharedMesh()), collider);
    }
}

bool VehicleDamageController::IsBelowIgnored(const Component& component) const {
    return std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders, [&](const Ref<Transform>& ignored) {
        return ignored && TransformExtensions::CheckParent(component.transform(), *ignored);
    });
}

// Dents come first. The crash is reported even when QueueCollision turned the collision down, for
// instance with DeformMesh off.
void VehicleDamageController::OnCollisionEnter(const Collision& collision) {
    QueueCollision(collision, false);
    const float impactForce = Length(collision.relativeVelocity) * body_->Mass();
    if (impactForce > kCrashForce) onCollisionCallback(impactForce);
}

void VehicleDamageController::OnCollisionStay(const Collision& collision) {
    QueueCollision(collision, true);
}

// Anything without a body, or kinematic, counts in full. For a 1500 kg vehicle, a 60 kg body has
// the ratio 0.04 and the factor 0.2, while a 300 kg body has the ratio 0.2 and gets 1.
float VehicleDamageController::MassFactor(const Collision& collision) const {
    if (!collision.rigidbody || collision.rigidbody->IsKinematic()) return 1.f;
    const float ratio = Clamp01(collision.rigidbody->Mass() / body_->Mass());
    return ratio <= kLightMassRatio ? std::sqrt(ratio) : 1.f;
}

void VehicleDamageController::QueueCollision(const Collision& collision, bool fromStay) {
    // The limit is tested once for a whole collision, so its contacts may carry the queue a little
    // past it.
    if (!DeformMesh || int(queue_.size()) > settings.MaxDamageQueueCount || (vehicle_ && !vehicle_->IsLocalVehicle))
        return;
    const Vec3 push = ClampLength(collision.impulse * kImpulseScale, settings.MaxImpulseMagnitude);
    const float speed = Length(collision.relativeVelocity);
    // A vehicle that is being crushed hardly moves, so a lasting contact is also measured by its impulse.
    const bool crushed = fromStay && Length(push) > speed;
    // At a DamageFactor of 1, a touch at 0.8 m/s is dropped. A slow crush at 0.2 m/s with 5000 N·s
    // passes, since it is measured as 5.
    if ((crushed ? Length(push) : speed) * settings.DamageFactor <= 1.f) return;

    const std::size_t count = std::min(collision.contacts.size(), std::size_t(settings.MaxContactPoints));
    for (const ContactPoint& contact : std::span(collision.contacts).first(count)) {
        const Vec3 force = crushed ? push : collision.relativeVelocity;
        const Vec3 normal = crushed ? Normalized(collision.impulse) : contact.normal;
        // In a lasting contact the force may point out of the vehicle. Force and normal are then
        // turned together, so that their dot product in DoSetDamage keeps its sign.
        const float inwards = fromStay && Dot(force, contact.point - CenterPoint()) > 0.f ? -1.f : 1.f;
        // Each contact carries the full force. Its share, 1/3 with three contacts, scales only the
        // damage to parts_.
        queue_.push_back({contact.point, force * inwards, normal * inwards, MassFactor(collision), 1.f / float(count)});
        if (!EnableLogAndGizmo) continue;
        recentContacts_.push_back(queue_.back());
        if (recentContacts_.size() > kGizmoContacts) recentContacts_.pop_front();
    }
    if (EnableLogAndGizmo) crushed ? Log::Info("impuls {}", Length(push)) : Log::Info("relativeVelocity {}", speed);
    // A new hit is worked off at once, behind contacts that were already queued; lasting contacts
    // wait for FixedUpdate.
    if (!fromStay) ProcessQueue();
}

// Takes the oldest contacts first, at most MaxContactPoints in a call, and finalizes once for the
// batch. While the component is disabled, contacts are taken out without effect; with DeformMesh
// off they stay queued.
void VehicleDamageController::ProcessQueue() {
    if (!DeformMesh) return;
    bool changed = false;
    for (int i = 0; i < settings.MaxContactPoints && !queue_.empty(); ++i) {
        const DamageData data = queue_.front();
        queue_.pop_front();
        changed |= Enabled() && DoSetDamage(data);
    }
    if (changed) Finalize();
}

bool VehicleDamageController::DoSetDamage(const DamageData& data) {
    const Vec3 force = ClampLength(data.DamageForce, settings.MaxCollisionMagnitude);
    const Vec3 direction = Normalized(force);
    // Greatest for a blow that meets the surface squarely and aims at the middle of the vehicle.
    const float aim = Dot(direction, Normalized(CenterPoint() - data.DamagePoint)) + 1.f;
    // Ranges from 0 to 0.6. A square blow at the centre gives 1 * 2 * 0.3 = 0.6; one 60° off the
    // normal and at right angles to the centre gives 0.5 * 1 * 0.3 = 0.15. A force against the
    // normal gives 0.
    const float factor = Clamp01(Dot(data.SurfaceNormal, direction)) * aim * 0.3f;
    if (factor <= kGlancingFactor) return false;

    const float strength = Length(force) * settings.DamageFactor * data.MassFactor;
    // With the default settings and a MassFactor of 1, a force of 25 reaches 3 * 25 / 50 = 1.5 m.
    // At factor 0.6 a force of 50 pushes by 50 * 0.0018 = 0.09 m before falloff and noise.
    // MassFactor lowers radius and strength, not displacement.
    const Blow blow{.point = data.DamagePoint,
                    .force = force,
                    .strength = strength * factor,
                    .radius = settings.MaxDeformRadiusInMaxMag * strength / settings.MaxCollisionMagnitude,
                    .displacement = settings.DamageFactor * factor * 0.01f * settings.DeformMultiplier};
    for (DamageMeshData& mesh : meshes_)
        if (mesh.Transform) Dent(mesh, blow);
    HitParts(blow, data.DamageMultiplier);
    HitPanels(blow);
    // Raised before Finalize, so listeners run ahead of the mesh upload and of ApplyDamage.
    OnDamageAction(data);
    return true;
}

// Works on squares to save a root: 1 m away in a 2 m radius reads the curve at 0.25. A radius of
// zero returns early, before the division.
std::optional<float> VehicleDamageController::Falloff(const Blow& blow, float sqrDistance) const {
    const float sqrRadius = blow.radius * blow.radius;
    if (sqrDistance >= sqrRadius) return std::nullopt;
    return settings.DamageDistanceCurve.Evaluate(sqrDistance / sqrRadius);
}

// Brings the blow into the mesh's own space once instead of converting every vertex. Dents add up,
// because the current positions are pushed and not the initial ones.
void VehicleDamageController::Dent(DamageMeshData& mesh, const Blow& blow) const {
    const Vec3 point = mesh.Transform->InverseTransformPoint(blow.point);
    if (!Bounds::Around(point, Vec3(blow.radius)).Intersects(mesh.Mesh->bounds)) return;
    const Vec3 push = mesh.Transform->InverseTransformDirection(blow.force) * blow.displacement;
    const float frequency = float(settings.NoiseSize);
    for (Vec3& vertex : mesh.Mesh->positions) {
        const auto falloff = Falloff(blow, SqrLength(vertex - point));
        if (!falloff) continue;
        const float crumple = settings.UseNoise ? Noise(frequency * vertex.x, frequency * vertex.y) + 0.5f : 1.f;
        vertex += push * (*falloff * crumple);
        mesh.Damaged = true;
    }
}

// Damage to parts_ is only recorded here, and Finalize applies it after the whole batch. Moveables
// shift at once, without regard to the share.
void VehicleDamageController::HitParts(const Blow& blow, float share) {
    for (DamageableObjectData& entry : parts_) {
        if (!entry.DamageableObject || entry.DamageableObject->IsDead()) continue;
        if (const auto falloff = Falloff(blow, SqrDistanceToCentre(*entry.DamageableObject, blow.point))) {
            entry.TrySetMaxDamage(blow.strength * *falloff * share);
        }
    }
    for (const auto& part : moveables_) {
        if (!part || part->IsDead()) continue;
        if (const auto falloff = Falloff(blow, SqrDistanceToCentre(*part, blow.point))) {
            part->MoveObject(part->transform().InverseTransformDirection(blow.force) * (blow.displacement * *falloff));
        }
    }
}

void VehicleDamageController::HitPanels(const Blow& blow) {
    for (const auto& panel : panels_) {
        if (!panel) continue;
        const Vec3 point = panel->transform().InverseTransformPoint(blow.point);
        for (const Vec3& checkPoint : panel->DamageCheckPoints)
            if (const auto falloff = Falloff(blow, SqrLength(checkPoint - point)))
                panel->SetDamageForce(blow.strength * *falloff);
    }
}

void VehicleDamageController::Finalize() {
    for (DamageMeshData& mesh : meshes_)
        if (std::exchange(mesh.Damaged, false)) mesh.Upload(settings.CalculateNormals);
    for (DamageableObjectData& entry : parts_)
        if (entry.DamageableObject) entry.ApplyDamage();
}

void VehicleDamageController::DrawGizmos() const {
    for (const DamageData& contact : recentContacts_) {
        Gizmos::WireSphere(contact.DamagePoint, 0.1f, {1.f, 0.f, 0.f});
        Gizmos::Line(contact.DamagePoint, contact.DamagePoint + contact.SurfaceNormal, Color::Hex(0xFFEB04));
        Gizmos::Line(contact.DamagePoint, contact.DamagePoint + contact.DamageForce * 0.1f, {0.f, 0.f, 1.f});
    }
}

}  // namespace Vantor
