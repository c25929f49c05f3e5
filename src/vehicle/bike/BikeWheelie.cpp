/*
 * Raises a wheelie amount while left Shift is held and poses the bike's body from it every frame.
 */
#include "vehicle/bike/BikeWheelie.h"

#include "engine/input/Input.h"
#include "vehicle/bike/BikeController.h"

namespace Vantor {

using namespace engine;

void BikeWheelie::Update() {
    constexpr float kBalancePoint = 0.9f, kBalanceSpeed = 1.f, kDropFactor = 4.f;
    if (Input::KeyHeld(Key::LeftShift)) {
        value_ = MoveTowards(value_, 1.f, wheelieSpeed * Time::Delta());
    } else if (value_ < kBalancePoint || bc->CurrentSpeed() < kBalanceSpeed) {
        // Falls at four times the rise rate, unless at 0.9 or more and not too slow.
        value_ = MoveTowards(value_, 0.f, kDropFactor * wheelieSpeed * Time::Delta());
    }
    BikeBody->SetLocalPose({0.f, bodyOffsetY.Evaluate(value_), bodyOffsetZ.Evaluate(value_)},
                           Euler(wheelieAngle(), 0.f, 0.f));
}

}  // namespace Vantor
