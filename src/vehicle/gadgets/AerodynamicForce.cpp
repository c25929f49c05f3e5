/*
 * Pushes the vehicle's body at this object's position on each physics step; Start finds the
 * vehicle among the parents and removes the component if there is none.
 */
#include "vehicle/gadgets/AerodynamicForce.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/body/VehicleController.h"

namespace Vantor {

using namespace engine;

void AerodynamicForce::Start() {
    vehicle_ = object().GetInParent<VehicleController>();
    if (vehicle_) return;
    Log::Error("VehicleController not found");
    Destroy(Ref<Component>(this));
}

void AerodynamicForce::FixedUpdate() {
    // With the default values, 50 m/s gives half the force: -500 N along the up axis, which
    // presses the vehicle down.
    const Vec3 full = transform().TransformDirection({0.f, MaxUpForce, MaxForvardForce});
    vehicle_->RB().AddForceAtPosition(full * InverseLerp(0.f, MaxSpeed, vehicle_->CurrentSpeed()),
                                      transform().Position());
}

}  // namespace Vantor
