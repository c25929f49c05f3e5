#pragma once

#include "content/chassis/Chassis.h"
#include "support/PhysicsScene.h"
#include "vehicle/body/CarController.h"

namespace test {

inline constexpr float kKmh = 1.f / 3.6f;

/// A driver whose hands and feet a test moves.
struct Pedals final : engine::Component, Vantor::ICarControl {
    float throttle = 0, brake = 0, steer = 0, pitch = 0;
    bool handBrake = false, boost = false;

    float Acceleration() const override { return throttle; }
    float BrakeReverse() const override { return brake; }
    float Horizontal() const override { return steer; }
    float Pitch() const override { return pitch; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return boost; }
};

/// From a "handling" block such as `{"mass": 900}`.
content::Handling HandlingOf(std::string_view json = "{}");

/// A chassis with a box for a body and its engine running. `prepare` runs before the creation hooks.
Vantor::CarController& AddBareCar(engine::Pose pose = {},
                                  const std::function<void(Vantor::CarController&)>& prepare = {},
                                  const content::ChassisLayout& layout = {},
                                  const content::Handling& handling = HandlingOf());

/// Seats a driver, as the player.
Pedals& TakeTheWheel(Vantor::CarController& car);
/// Puts the car at the origin, rolling along z at this speed.
void Launch(Vantor::CarController& car, float speed);
[[nodiscard]] bool SimulateUntil(const std::function<bool()>& condition, float limitSeconds = 30.f);

}  // namespace test
