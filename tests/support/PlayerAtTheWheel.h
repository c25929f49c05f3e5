/*
 * Puts the game's own player controller into bare test cars on level ground and drives them with
 * simulated keys. The constructor registers the driving content and lays the floor; GetIn then
 * adds a car, seats the player and lets it settle, after which tests press or hold keys and read
 * the controllers.
 */
#pragma once

#include "content/driving/PlayerTemplates.h"
#include "content/driving/VehicleKit.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Device.h"
#include "support/TestCar.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/input/CarControllerInput.h"
#include "vehicle/player/PlayerController.h"

namespace test {

/// Level ground, and the game's own player controller to put into bare cars.
struct PlayerAtTheWheel : testing::Test {
    using Prepare = std::function<void(Vantor::CarController&)>;

    PlayerAtTheWheel() {
        content::RegisterDriving();
        AddFloor();
    }

    static void UsePhone() { engine::Device::Current() = engine::DeviceDescription::Phone(); }

    /// With a driver's seat.
    static Vantor::CarController& AddCar(engine::Vec3 position = engine::kZero, const Prepare& prepare = {}) {
        return AddBareCar({position, engine::kIdentity}, [&](Vantor::CarController& car) {
            car.AutoStartEngine = true;
            car.FirstPersonCameraPos = car.object().AddChild("Eyes", {-0.35f, 1.15f, 0.f}).transform();
            // Runs last, so a test can override the engine start and the seat set above.
            if (prepare) prepare(car);
        });
    }

    /// A new car at the origin with the player in it, settled on its springs.
    static Vantor::CarController& GetIn(const Prepare& prepare = {}) {
        Vantor::CarController& car = AddCar(engine::kZero, prepare);
        Player().EnterInCar(car);
        Play(0.7f);
        return car;
    }

    static Vantor::PlayerController& Player() { return Vantor::PlayerController::GetOrCreatePlayerController(); }
    // These look up the current instance on each call, so it must exist by then.
    static Vantor::CarControllerInput& Driver() { return *Vantor::CarControllerInput::instance; }
    static Vantor::CameraController& Rig() { return *Vantor::CameraController::CurrentCameraController; }

    static void Press(engine::Key key) {
        engine::InputEvents::PressKey(key);
        // Gives the game two frames to react before the test goes on.
        PlayFrames(2);
    }
    static void Hold(engine::Key key, float seconds) {
        engine::InputEvents::KeyDown(key);
        Play(seconds);
        // No frame follows the release, so its effects show only once the test plays on.
        engine::InputEvents::KeyUp(key);
    }
};

}  // namespace test
