/*
 * Collects the parts below its object once, on creation, and passes the vehicle's events on to
 * them. Switching on and off reaches all parts, ticks reach the dynamic and damageable ones, and
 * collisions only the damageable ones. Parts added later are not in the lists.
 */
#include "player_vehicles/components/VehicleComponentsManager.h"

#include "engine/physics/Collision.h"

namespace KorvelStudios::Vehicles::Components {

using namespace engine;

namespace {

constexpr float kFullImpactSpeed = 30.f;  ///< m/s

// Passes over parts that are gone. The action may be a member function or a lambda, hence
// std::invoke.
template <class Part, class Action>
void ForEachLiving(const std::vector<Ref<Part>>& parts, Action action) {
    for (const Ref<Part>& part : parts)
        if (part) std::invoke(action, *part);
}

}  // namespace

void VehicleComponentsManager::OnCreate() {
    components_ = object().GetAllInChildren<IVehicleComponet>();
    dynamicComponents_ = object().GetAllInChildren<IVehicleComponentDynamic>();
    damagebles_ = object().GetAllInChildren<IVehicleDamageble>();
    ForEachLiving(components_, &IVehicleComponet::Initialize);
    // Set between the two passes: every part is initialised before the first is enabled, and
    // OnEnable does nothing until then.
    initialized_ = true;
    ForEachLiving(components_, &IVehicleComponet::Enable);
}

void VehicleComponentsManager::OnEnable() {
    if (initialized_) ForEachLiving(components_, &IVehicleComponet::Enable);
}

void VehicleComponentsManager::OnDisable() {
    ForEachLiving(components_, &IVehicleComponet::Disable);
}

void VehicleComponentsManager::Update() {
    const float frame = Time::Delta(), period = 1.f / framerate;
    frameLapsed_ += frame;
    if (frameLapsed_ < period) return;
    // The excess is dropped, so ticks come at most once a frame and never faster than framerate.
    // At 5 a second and frames of 0.06 s, a tick comes every fourth frame, with 0.06 and 0.2 as
    // its arguments.
    frameLapsed_ = 0.f;
    ForEachLiving(dynamicComponents_, [&](IVehicleComponentDynamic& part) { part.Tick(frame, period); });
    ForEachLiving(damagebles_, [&](IVehicleDamageble& part) { part.DamageTick(frame, period); });
}

void VehicleComponentsManager::OnVehicleCollision(const Collision& collision) {
    // Without a contact there is no point to report, and front() on an empty list is undefined.
    if (collision.contacts.empty()) return;
    // 15 m/s gives 0.5. There is no upper limit: 60 m/s gives 2.
    const float impact = Length(collision.relativeVelocity) / kFullImpactSpeed;
    ForEachLiving(damagebles_, [&](IVehicleDamageble& part) { part.Damage(collision.contacts.front().point, impact); });
}

}  // namespace KorvelStudios::Vehicles::Components
