#pragma once

#include "engine/core/Component.h"
#include "places/triggers/ITriggerEvent.h"

namespace engine {
class CharacterMover;
}
namespace Vantor {
class VehicleController;
}

namespace KorvelStudios {

/// On a vehicle or a walker: tells the triggers it touches that the player is there.
class DetectTrigger : public engine::Component {
public:
    bool isVehicle = false;
    engine::Ref<Vantor::VehicleController> vehicleController;
    engine::Ref<engine::CharacterMover> characterController;

    /// Whether this object is the player right now.
    virtual bool CanDetectTrigger();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnCreate() override;
    engine::Ref<ITriggerEvent> Receiver(const engine::Collider& other);
};

class PlayerTriggerDetector : public DetectTrigger {};

/// Also finds a vehicle body that was added after it.
class VehicleTriggerDetector : public DetectTrigger {
public:
    engine::Ref<Vantor::VehicleController> vehicle_controller();
    bool CanDetectTrigger() override;

private:
    engine::Ref<Vantor::VehicleController> _vehicle_controller;
};

}  // namespace KorvelStudios
