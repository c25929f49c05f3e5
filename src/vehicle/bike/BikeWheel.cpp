/*
 * Spins the wheel's view while the vehicle is visible, and shifts that view along with the wheel
 * under damage or back on restore.
 */
#include "vehicle/bike/BikeWheel.h"

#include "vehicle/body/VehicleController.h"

namespace Vantor {

void BikeWheel::LateUpdate() {
    if (Vehicle()->VehicleIsVisible()) WheelView->SetLocalRotation(AdvanceSpin());
}

void BikeWheel::RestoreObject() {
    Wheel::RestoreObject();
    WheelView->SetLocalPosition(startLocalPos_);
}

void BikeWheel::MoveObject(engine::Vec3 damageVelocity) {
    Wheel::MoveObject(damageVelocity);
    WheelView->SetLocalPosition(WheelView->LocalPosition() + damageVelocity);
}

}  // namespace Vantor
