/*
 * Turns speed and engine revs into shares of their maximum each frame and sets two needles by them
 * until the part is dead; with no car among the parents, Start destroys the whole object.
 */
#include "vehicle/gadgets/DashboardInsideCar.h"

#include "engine/core/Log.h"
#include "vehicle/body/CarController.h"

namespace Vantor {

using namespace engine;

void DashboardInsideCar::Start() {
    car_ = object().GetInParent<CarController>();
    if (car_) return;
    Log::Error("Car in parent not found");
    Destroy(object());
}

void DashboardInsideCar::Update() {
    if (!IsDead())
        Show(InverseLerp(0.f, MaxSpeed, car_->CurrentSpeed()), InverseLerp(0.f, car_->MaxRPM(), car_->EngineRPM()));
}

// Either needle may be unset. With the default angles a share of 0.5 stands at 135 degrees.
void DashboardInsideCar::Show(float speed, float revs) {
    if (SpeedArrow) SpeedArrow->SetLocalRotation(AngleAxis(Lerp(MinSpeedAngle, MaxSpeedAngle, speed), kForward));
    if (RPMArrow) RPMArrow->SetLocalRotation(AngleAxis(Lerp(MinRPMAngle, MaxRPMAngle, revs), kForward));
}

}  // namespace Vantor
