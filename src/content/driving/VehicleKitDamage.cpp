#include "content/driving/DrivingData.h"
#include "content/driving/VehicleKit.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"

namespace content {

using namespace engine;
using namespace Vantor;

namespace {

void SetHealth(DamageableObject& part, float health) {
    part.Health = health;
    part.MaxDamage = health * DrivingData::Get().worstBlow;
}

}  // namespace

VehicleDamageController& AddVehicleDamage(VehicleController& vehicle) {
    auto& damage = vehicle.object().Add<VehicleDamageController>();
    damage.DeformMesh = true;
    damage.settings = DrivingData::Get().damage;
    for (const auto& wheel : vehicle.Wheels) {
        SetHealth(*wheel, DrivingData::Get().wheelHealth);
        damage.IgnoreFindInChildsMeshesAndColliders.emplace_back(wheel->transform());
    }
    return damage;
}

VehicleDamageController& AddCarDamage(CarController& car, Vec3 engineBay) {
    car.EngineDamageableObject = car.object().AddChild("Engine", engineBay).Add<DamageableObject>();
    SetHealth(*car.EngineDamageableObject, DrivingData::Get().engineHealth);
    return AddVehicleDamage(car);
}

void HideWhenDented(Renderer& lettering) {
    const Ref<DamageableObject> part = lettering.object().Add<DamageableObject>();
    part->Health = DrivingData::Get().letteringHealth;
    part->OnChangeHealthAction.Connect(lettering, [part, &lettering](float) { lettering.SetEnabled(!part->IsDead()); });
}

}  // namespace content
