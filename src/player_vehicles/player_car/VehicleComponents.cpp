/*
 * Fills a car's record from its scene object and answers for the car through the controller, so an
 * object without one gives an empty record even if its other parts were found.
 */
#include "player_vehicles/player_car/VehicleComponents.h"

#include "engine/physics/Rigidbody.h"
#include "player_vehicles/garage/VehicleData.h"
#include "vehicle/body/VehicleController.h"

namespace KorvelStudios {

using namespace engine;

Ref<SceneObject> VehicleComponents::gameObject() const {
    return controller ? &controller->object() : nullptr;
}

Ref<Transform> VehicleComponents::transform() const {
    return controller ? &controller->transform() : nullptr;
}

void VehicleComponents::SetVehicle(Ref<SceneObject> obj) {
    controller = obj ? obj->Get<Vantor::VehicleController>() : nullptr;
    vehicleData = obj ? obj->Get<VehicleData>() : nullptr;
    rigidbody = obj ? obj->Get<Rigidbody>() : nullptr;
    // Emptying the record keeps the last known position.
    if (controller) position = transform()->Position();
}

bool VehicleComponents::CheckVehicleUpsideDown() {
    constexpr float kTilt = 60.f;
    // A car on a steep slope with its wheels down does not count, however far it leans.
    IsUpsideDown = controller && !controller->VehicleIsGrounded() && Angle(transform()->Up(), kUp) > kTilt;
    return IsUpsideDown;
}

}  // namespace KorvelStudios
