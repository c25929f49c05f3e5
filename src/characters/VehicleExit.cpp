/*
 * Casts lines from a lifted point over the vehicle's origin and returns the end of the first one
 * that meets no obstacle; the place of the steering wheel decides which side is tried first.
 */
#include "characters/VehicleExit.h"

#include "engine/physics/Physics.h"
#include "vehicle/body/CarController.h"

namespace KorvelStudios::VehicleExit {

using namespace engine;

bool CheckRightSteering(Vantor::VehicleController& vehicle) {
    const Ref<Vantor::CarController> car = vehicle.object().Get<Vantor::CarController>();
    // The sign of the wheel's local x gives the side whichever way the vehicle faces.
    return car && car->SteerWheel && car->SteerWheel->LocalPosition().x > 0.f;
}

Vec3 Find(Vantor::VehicleController& vehicle, LayerMask obstacles, float lift) {
    constexpr float kSideRoom = 1.f, kFrontRoom = 1.5f;
    const Transform& body = vehicle.transform();
    const Vec3 origin = body.Position() + kUp * lift;
    // An extent of 0.9 puts the point 1.9 m to the side of the origin.
    const Vec3 right = body.Right() * (vehicle.Bounds().Extents().x + kSideRoom);
    const Vec3 front = body.Forward() * (vehicle.Bounds().Extents().z + kFrontRoom);
    const Vec3 driversSide = CheckRightSteering(vehicle) ? right : -right;

    for (const Vec3 way : {driversSide, -driversSide, front})
        if (!Physics::Linecast(origin, origin + way, {obstacles, Triggers::Ignore, &body})) return origin + way;
    return origin + right;
}

}  // namespace KorvelStudios::VehicleExit
