/*
 * Passes a choice of steering wheel to the car and then to the listeners of OnSteeringSelect;
 * Start and SetSteerTransform both go through SetSteering, which holds the range check and the
 * order of the two steps.
 */
#include "characters/seated/SteeringWheelManager.h"

#include "vehicle/body/CarController.h"

namespace KorvelStudios {

using namespace engine;

std::optional<SteeringWheelManager::SteeringWheel> SteeringWheelManager::currentWheel() const {
    if (currentSteering_ < 0 || currentSteering_ >= int(steerings.size())) return std::nullopt;
    return steerings[std::size_t(currentSteering_)];
}

void SteeringWheelManager::Start() {
    currentSteering_ = 0;
    vehicleController_ = object().GetInParent<Vantor::VehicleController>();
    carController_ = object().GetInParent<Vantor::CarController>();
    if (steerings.empty()) return;
    // The frame is placed before SetSteering signals, so listeners that measure from this
    // transform find it in position.
    if (const Ref<Transform>& first = steerings.front().steerTransform)
        transform().SetPose(first->Position(), first->Rotation());
    SetSteering(0);
}

void SteeringWheelManager::SetSteering(int i) {
    if (i < 0 || i >= int(steerings.size())) return;
    currentSteering_ = i;
    const SteeringWheel& chosen = steerings[std::size_t(i)];
    if (carController_) carController_->SteerWheel = chosen.steerTransform;
    OnSteeringSelect(chosen);
}

void SteeringWheelManager::SetSteerTransform(const Ref<Transform>& steer) {
    // The loop does not stop at a match: if entries 1 and 3 share a wheel, both are signalled and
    // 3 stays current.
    for (int i = 0; i < int(steerings.size()); ++i)
        if (steerings[std::size_t(i)].steerTransform == steer) SetSteering(i);
}

}  // namespace KorvelStudios
