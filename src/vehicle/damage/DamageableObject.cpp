/*
 * Keeps the health of vehicle parts and reports damage, repair and death through signals. The
 * first initialisation records the full health, against which the percentage and later repairs are
 * measured. Damage that uses up the health leads through Death to the DoDeath hook of the derived
 * class.
 */
#include "vehicle/damage/DamageableObject.h"

#include "engine/render/MeshRenderer.h"

namespace Vantor {

using namespace engine;

void DamageableObject::OnCreate() {
    InitDamageObject();
    localCenterPoint_ = CalculateLocalCenterPoint();
}

void DamageableObject::InitDamageObject() {
    // Full health is taken once; a second pass could record an already damaged value.
    if (std::exchange(inited_, true)) return;
    initHealth_ = Health;
    healthPercent_ = 1.f;
}

Vec3 DamageableObject::CalculateLocalCenterPoint() const {
    const Ref<MeshRenderer> renderer = object().Get<MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->positions.empty()) return kZero;
    Vec3 sum;
    for (const Vec3& position : renderer->mesh->positions) sum += position;
    return sum / float(renderer->mesh->positions.size());
}

void DamageableObject::SetDamage(float damage) {
    if (IsDead()) return;
    damage = GetClampedDamage(damage);
    Health -= damage;
    // A blow of 50 on the last 20 leaves Health at -30, and the clamp keeps the percentage at 0.
    healthPercent_ = Clamp01(Health / initHealth_);
    OnChangeHealthAction(-damage);
    if (IsDead()) Death();
}

void DamageableObject::Kill() {
    if (IsDead()) return;
    // Sent before the health is cleared, since the loss is whatever is left.
    OnChangeHealthAction(-Health);
    healthPercent_ = Health = 0.f;
    Death();
}

void DamageableObject::Death() {
    OnDeathAction();
    DoDeath();
}

void DamageableObject::RestoreObject() {
    // A part that has never been switched on does not know its full health yet, and has lost none.
    if (!inited_ || Health == initHealth_) return;
    // With 30 left of 100, Health returns to 100 and the listeners get +70.
    const float difference = initHealth_ - std::exchange(Health, initHealth_);
    healthPercent_ = 1.f;
    OnChangeHealthAction(difference);
}

void MoveableDO::OnCreate() {
    DamageableObject::OnCreate();
    InitialPos = transform().LocalPosition();
}

void MoveableDO::MoveObject(Vec3 damageVelocity) {
    transform().SetLocalPosition(transform().LocalPosition() + damageVelocity);
}

void MoveableDO::RestoreObject() {
    DamageableObject::RestoreObject();
    // A part that was never initialised has no recorded position to return to.
    if (IsInited()) transform().SetLocalPosition(InitialPos);
}

void DamageableObjectData::ApplyDamage() {
    if (Damage > 0.f && DamageableObject) DamageableObject->SetDamage(Damage);
    // Cleared for the next crash, because TrySetMaxDamage can only raise it.
    Damage = 0.f;
}

}  // namespace Vantor
