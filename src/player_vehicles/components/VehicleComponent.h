#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios::Vehicles::Components {

/// A part that the vehicle's VehicleComponentsManager drives. Enable may come twice in a row.
class IVehicleComponet {
public:
    virtual ~IVehicleComponet() = default;
    virtual void Initialize() {}
    virtual void Enable() {}
    virtual void Disable() {}
};

class IVehicleComponentDynamic : public IVehicleComponet {
public:
    /// `dt` is the length of this frame and `ft` the period of the ticks, in seconds.
    virtual void Tick(float /*dt*/, float /*ft*/) {}
};

class IVehicleDamageble {
public:
    virtual ~IVehicleDamageble() = default;
    /// An impact of 1 is a collision at 30 m/s.
    virtual void Damage(engine::Vec3 worldPos, float impact) = 0;
    virtual void DamageTick(float dt, float ft) = 0;
};

/// Base of the parts.
class VehicleComponent : public engine::Component {};

}  // namespace KorvelStudios::Vehicles::Components
