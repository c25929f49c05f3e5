#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"

namespace Vantor {

/// A part of a vehicle that has health.
class DamageableObject : public engine::Component {
public:
    float Health = 100.f;                 ///< its value at creation is the full health
    float MaxDamage = engine::kInfinity;  ///< the most that one blow takes off

    engine::Signal<float> OnChangeHealthAction;  ///< with the change: negative for damage
    engine::Signal<> OnDeathAction;

    bool IsDead() const { return Health <= 0.f; }
    bool IsInited() const { return inited_; }
    float InitHealth() const { return initHealth_; }
    /// 0..1.
    float HealthPercent() const { return healthPercent_; }
    /// The mean of the vertices of the mesh on this object; zero without one.
    engine::Vec3 LocalCenterPoint() const { return localCenterPoint_; }
    float GetClampedDamage(float damage) const { return engine::Clamp(damage, 0.f, MaxDamage); }

    virtual void InitDamageObject();
    virtual void SetDamage(float damage);
    virtual void RestoreObject();
    /// Takes all the health that is left.
    void Kill();
    /// Acts out the death without touching the health.
    void Death();

protected:
    void OnCreate() override;
    virtual void DoDeath() {}

private:
    engine::Vec3 CalculateLocalCenterPoint() const;

    bool inited_ = false;
    float initHealth_ = 0.f;
    float healthPercent_ = 0.f;
    engine::Vec3 localCenterPoint_;
};

/// A part that blows also push out of place.
class MoveableDO : public DamageableObject {
public:
    /// Adds to the local position.
    virtual void MoveObject(engine::Vec3 damageVelocity);
    void RestoreObject() override;

protected:
    void OnCreate() override;

    engine::Vec3 InitialPos;
};

/// Gathers the hardest of the blows that one crash deals a part.
struct DamageableObjectData {
    engine::Ref<Vantor::DamageableObject> DamageableObject;
    float Damage = 0.f;

    void TrySetMaxDamage(float damage) { Damage = std::max(Damage, damage); }
    void ApplyDamage();
};

}  // namespace Vantor
