#include "content/driving/DrivingData.h"
#include "content/driving/VehicleKit.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"

namespace content {

using namespace engine;
using namespace Vantor;

VehicleDamageController& AddVehicleDamage(VehicleController& vehicle) {
    auto& damage = vehicle.object().Add<VehicleDamageController>();
    damage.DeformMesh = true;
    damage.settings = DrivingData::Get().damage;
    for (const auto& wheel : vehicle.Wheels) {
        wheel->Health = DrivingData::Get().wheelHealth;
        damage.IgnoreFindInChildsMeshesAndColliders.emplace_back(wheel->transform());
    }
    return damage;
}

VehicleDamageController& AddCarDamage(CarController& car, Vec3 engineBay) {
    car.EngineDamageableObject = car.object().AddChild("Engine", engineBay).Add<DamageableObject>();
    car.EngineDamageableObject->Health = DrivingData::Get().engineHealth;
    return AddVehicleDamage(car);
}

}  // namespace content
