/*
 * Keeps vehicle state in public fields that other code reads and writes directly. The few methods
 * derive the light flags from one number, follow the manager's Enable and Disable, or run a timer.
 * The properties component also refers to the wheels, lights and axle parts, so that one object
 * leads to them.
 */
#pragma once

#include "player_vehicles/components/VehicleComponent.h"

namespace KorvelStudios::Vehicles {
class VehicleMaterialManager;
}

/// The parts that only hold state.
namespace KorvelStudios::Vehicles::Components {

class MoveAxle;
class VehicleWheelsComponent;

// Keeps the two levels beside the material manager. Writing a level changes no material by itself.
class DirtComponent : public VehicleComponent, public IVehicleComponentDynamic {
public:
    engine::Ref<VehicleMaterialManager> vehicleMaterials;
    float dustLevel = 0.f, mudLevel = 0.f;
};

class LightsComponent : public VehicleComponent, public IVehicleComponet {
public:
    // The three queries below all read this one number, so low and high can't both be on: at 2,
    // lightsEnabled and highLightsEnabled are true and lowLightsEnabled is false.
    int headlightState = 0;  ///< 0 off, 1 low, 2 high
    bool hazardLights = false;

    bool lightsEnabled() const { return headlightState > 0; }
    bool lowLightsEnabled() const { return headlightState == 1; }
    bool highLightsEnabled() const { return headlightState == 2; }
};

class EngineBrake : public VehicleComponent, public IVehicleComponet {
public:
    // Follows the vehicle's manager, which enables its parts on creation, so the brake is on from
    // then until Disable. A repeated Enable changes nothing.
    bool activated = false;

    void Enable() override { activated = true; }
    void Disable() override { activated = false; }
};

class VehiclePropertiesComponent : public VehicleComponent, public IVehicleComponet {
public:
    engine::Ref<VehicleWheelsComponent> wheelsComponent;
    engine::Ref<LightsComponent> lightsComponent;
    engine::Ref<MoveAxle> moveAxle;
    float speedMs = 0.f;
    struct {
        int currentGear = 0, gearCount = 0;
        bool isShifting = false;
    } transmissionComponent;
    struct {
        bool isLocked = false;
    } differentialComponent;
    struct {
        bool park = false, offThrottle = false;
    } brakesComponent;
    struct {
        float percent = 0.f, amountLiters = 0.f, capacity = 0.f, consume = 0.f;
    } fuelComponent;
    struct {
        bool enabled = false;
        float targetSpeed = 0.f;
    } cruiseControlComponent;
    struct {
        float engine = 0.f, chassis = 0.f;
    } health;
    struct {
        bool canTrailer = false, inRange = false, attached = false;
    } trailer;
    float ticklap = 0.f;
    // Resets of ticklap a second: 5 gives a period of 0.2 s.
    float tickFramerate = 5.f;

    bool engineIsRunning() const { return true; }

private:
    void Update() override {
        ticklap += engine::Time::Delta();
        // Starts again from 0 and drops the excess: with frames of 0.06 s the reset comes on the
        // fourth, at 0.24 s.
        if (ticklap >= 1.f / tickFramerate) ticklap = 0.f;
    }
};

}  // namespace KorvelStudios::Vehicles::Components
