/*
 * Feeds keyboard and gamepad events to the player's driver and checks the values it hands to the
 * car. The fixture puts the player in a car, the events set the state of the devices, and the
 * frames played afterwards let the driver read it. Several tests cover which device is in charge,
 * others the settings and the choice of driver component.
 */
#include "shell/settings/Parameters.h"
#include "support/PlayerAtTheWheel.h"
#include "vehicle/Hooks.h"
#include "vehicle/ai/RaceAIControl.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;

using DrivingInput = PlayerAtTheWheel;

TEST_F(DrivingInput, TheKeyboardDrivesSteersAndReverses) {
    CarController& car = GetIn();
    InputEvents::KeyDown(Key::W);
    Play(2.f);
    Hold(Key::D, 0.7f);
    InputEvents::KeyUp(Key::W);
    EXPECT_GT(car.CurrentSpeed(), 5.f);
    EXPECT_GT(car.transform().Forward().x, 0.2f);
    // Four seconds are needed because the car is still rolling forwards: the key first brakes it
    // and then drives it backwards.
    Hold(Key::Down, 4.f);
    EXPECT_EQ(car.VehicleDirection(), -1);
}

TEST_F(DrivingInput, TheGamepadTakesOverUntilAKeyIsPressed) {
    GetIn();
    InputEvents::GamepadConnected();
    InputEvents::GamepadMove(GamepadAxis::RightTrigger, 1.f);
    InputEvents::GamepadMove(GamepadAxis::LeftX, -1.f);
    PlayFrames(4);
    EXPECT_EQ(Driver().Acceleration(), 1.f);
    // Steering moves towards the stick over time, so after four frames it is half way to -1, while
    // the trigger already counts in full.
    EXPECT_NEAR(Driver().Horizontal(), -0.5f, 1e-4f);
    Press(Key::Space);
    // The trigger is still at 1, but the key press has handed control to the keyboard, where no
    // throttle key is down.
    EXPECT_EQ(Driver().Acceleration(), 0.f);
}

TEST_F(DrivingInput, APhoneIgnoresKeysAndLetsGoWhenItsGamepadIsUnplugged) {
    UsePhone();
    GetIn();
    Hold(Key::W, 0.5f);
    EXPECT_EQ(Driver().Acceleration(), 0.f);

    InputEvents::GamepadConnected();
    InputEvents::GamepadMove(GamepadAxis::RightTrigger, 1.f);
    InputEvents::GamepadDown(GamepadButton::South);
    // On a phone a key press must not take control from the gamepad, unlike in the test above.
    Press(Key::S);
    EXPECT_TRUE(Driver().isGamepad() && Driver().HandBrake());

    // The trigger and button never send a release, so the driver has to drop their last values
    // itself.
    InputEvents::GamepadDisconnected();
    PlayFrames(1);
    EXPECT_EQ(Driver().Acceleration(), 0.f);
    EXPECT_FALSE(Driver().isGamepad() || Driver().HandBrake());
}

TEST_F(DrivingInput, ManualTransmissionFollowsTheSettingAndTheShiftKeys) {
    CarController& car = GetIn();
    KorvelStudios::ControlsParameters::manual_transmission = true;
    // Three shifts up from neutral and one down give 3 - 1 = 2. The pause after each press lets
    // one gear change finish before the next is asked for.
    for (const Key key : {Key::LeftShift, Key::LeftShift, Key::LeftShift, Key::RightShift}) {
        Press(key);
        Play(0.5f);
    }
    EXPECT_EQ(car.CurrentGear(), 2);
}

TEST_F(DrivingInput, NamedBindingsTakeADpadPressOnce) {
    CarController& car = GetIn();
    Driver().UseBindingsFromInputManager = true;
    std::vector<TurnsStates> commands;
    VehicleHooks::OnTurnsCommand.Connect(car, [&](CarController&, TurnsStates state) { commands.push_back(state); });
    InputEvents::GamepadConnected();
    InputEvents::GamepadDown(GamepadButton::DpadRight);
    // The button stays down for many frames here, yet must add a single Right to the list.
    Play(0.2f);
    Press(Key::X);
    Hold(Key::W, 0.5f);
    EXPECT_THAT(commands, testing::ElementsAre(TurnsStates::Right, TurnsStates::Alarm));
    EXPECT_EQ(Driver().Acceleration(), 1.f);
}

TEST_F(DrivingInput, ACarWithAPathFollowingDriverKeepsIt) {
    CarController& car =
        AddCar(kZero, [](CarController& made) { made.object().Add<RaceAIControl>().SetEnabled(false); });
    Player().EnterInCar(car);
    EXPECT_TRUE(car.CarControl.As<RaceAIControl>());
}

TEST_F(DrivingInput, TheRightStickLooksByTheSensitivityButNotWhilePaused) {
    GetIn();
    KorvelStudios::ControlsParameters::tp_cam_veh_sensi = 2.f;
    InputEvents::GamepadConnected();
    InputEvents::GamepadMove(GamepadAxis::RightX, 1.f);
    PlayFrames(2);
    // A full deflection of 1 times a sensitivity of 2 gives 2. The stick stays deflected below, so
    // the zero there comes from the stopped time scale.
    EXPECT_EQ(Driver().ViewDelta(), Vec2(2, 0));
    Time::SetScale(0.f);
    PlayFrames(2);
    EXPECT_EQ(Driver().ViewDelta(), Vec2(0, 0));
}

}  // namespace
