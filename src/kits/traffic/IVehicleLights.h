#pragma once

namespace kits {

enum class BlinkType { Stop, Left, Right, Hazard };

/// What a component on a traffic car implements to show its lamps.
class IVehicleLights {
public:
    /// When the car goes back to the pool.
    virtual void DeactivateLights() = 0;
    /// Once, when the car is made.
    virtual void Initialize() = 0;
    virtual void SetBlinker(BlinkType type) = 0;
    virtual void SetBrakeLights(bool active) = 0;
    virtual void SetMainLights(bool active) = 0;
    virtual void SetReverseLights(bool active) = 0;
    /// Every frame.
    virtual void UpdateLights(float realtimeSinceStartup) = 0;

protected:
    ~IVehicleLights() = default;
};

}  // namespace kits
