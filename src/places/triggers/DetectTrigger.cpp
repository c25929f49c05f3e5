/*
 * Passes physics trigger contacts on to the ITriggerEvent on the touched object, if this
 * detector's object counts as the player at that moment. Enter and exit both go through Receiver,
 * which makes that check and finds the component.
 */
#include "places/triggers/DetectTrigger.h"

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "places/Hooks.h"
#include "vehicle/body/VehicleController.h"

using namespace engine;
using Vantor::VehicleController;

namespace KorvelStudios {
namespace {

bool DrivenByPlayer(Ref<VehicleController> vehicle) {
    return vehicle && vehicle->IsPlayerVehicle && vehicle->IsLocalVehicle;
}

}  // namespace

void DetectTrigger::OnCreate() {
    vehicleController = object().Get<VehicleController>();
    isVehicle = bool(vehicleController);
    characterController = object().Get<CharacterMover>();
}

// A vehicle needs both player flags, and a walker must be the local character. An object with
// neither a vehicle controller nor a mover always counts.
bool DetectTrigger::CanDetectTrigger() {
    if (isVehicle) return DrivenByPlayer(vehicleController);
    return !characterController || PlacesHooks::IsLocalCharacter(object());
}

void DetectTrigger::OnTriggerEnter(Collider& other) {
    if (const Ref<ITriggerEvent> receiver = Receiver(other)) receiver->OnEnterTrigger(*this);
}

void DetectTrigger::OnTriggerExit(Collider& other) {
    if (const Ref<ITriggerEvent> receiver = Receiver(other)) receiver->OnExitTrigger(*this);
}

Ref<ITriggerEvent> DetectTrigger::Receiver(const Collider& other) {
    return CanDetectTrigger() ? other.object().Get<ITriggerEvent>() : nullptr;
}

Ref<VehicleController> VehicleTriggerDetector::vehicle_controller() {
    // Only a successful lookup is kept, so the search repeats on each call until a controller is
    // there.
    if (!_vehicle_controller) _vehicle_controller = object().Get<VehicleController>();
    return _vehicle_controller;
}

bool VehicleTriggerDetector::CanDetectTrigger() {
    return DrivenByPlayer(vehicle_controller());
}

}  // namespace KorvelStudios
