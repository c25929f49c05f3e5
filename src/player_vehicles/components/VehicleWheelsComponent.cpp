/*
 * Turns one value per axle into the height and suspension travel of both its wheels, and reads the
 * starting value from where the wheels stand. Initialize has to run before GetSuspValue means
 * anything.
 */
#include "player_vehicles/components/VehicleWheelsComponent.h"

#include "engine/physics/WheelCollider.h"

namespace KorvelStudios::Vehicles::Components {

using namespace engine;

Transform& VehicleWheelsComponent::Wheel::transform() const {
    return controller->transform();
}

void VehicleWheelsComponent::Axle::Initialize() {
    // The left wheel speaks for the axle, and nothing is moved. With height limits of -0.1 and
    // 0.3, a wheel at 0.1 gives 0.5.
    suspValue =
        InverseLerp(suspension.heightLimit.x, suspension.heightLimit.y, leftWheel.transform().LocalPosition().y);
}

void VehicleWheelsComponent::Axle::SetHeight(float height) {
    for (const Wheel* wheel : {&leftWheel, &rightWheel}) {
        Vec3 position = wheel->transform().LocalPosition();
        // Only y changes, so each wheel keeps its place along and across the car.
        position.y = Lerp(suspension.heightLimit.x, suspension.heightLimit.y, height);
        wheel->transform().SetLocalPosition(position);
        wheel->controller->suspensionDistance =
            Lerp(suspension.suspensionLimit.x, suspension.suspensionLimit.y, height);
    }
    suspValue = height;
}

void VehicleWheelsComponent::Initialize() {
    for (Axle& axle : axles) axle.Initialize();
}

void VehicleWheelsComponent::SetSusp(float t, WheelType type) {
    // Reaches every axle of the type, so a car with two back axles moves both.
    for (Axle& axle : axles)
        if (axle.type == type) axle.SetHeight(t);
}

float VehicleWheelsComponent::GetSuspValue(WheelType type) const {
    const auto axle = std::ranges::find(axles, type, &Axle::type);
    return axle == axles.end() ? 0.f : axle->suspValue;
}

}  // namespace KorvelStudios::Vehicles::Components
