/*
 * Pushes SDL events into SDL's own queue and checks what Input reads a frame or two later. The
 * fixture opens a window and starts the listening, so no real keyboard, phone or gamepad is
 * needed. Frames must be played between pushing and reading, because that is when the events are
 * taken in.
 */
#include "engine/input/InputDevices.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "support/Play.h"

namespace {

using namespace engine;
using test::PlayFrames;

struct InputDevices : testing::Test {
    InputDevices() {
        // An offscreen window never has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        Window::Open({.size = {320, 200}, .offscreen = true});
        ListenToInputDevices();
        PlayFrames(1);
    }

    // SDL_PushEvent copies the event into its queue, so the address of the parameter need only
    // last for the call.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
};

TEST_F(InputDevices, KeysAndClicksArriveTheRightWayUpAndGoWithTheFocus) {
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_W}}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 20}});
    PlayFrames(1);
    EXPECT_TRUE(Input::KeyPressed(Key::W) && Input::MousePressed());
    // SDL counts y from the top and Input from the bottom: 200 - 20 = 180.
    EXPECT_EQ(Input::MousePosition(), Vec2(30, 180));

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    PlayFrames(1);
    EXPECT_FALSE(Input::KeyHeld(Key::W) || Input::MouseHeld());
}

TEST_F(InputDevices, APhoneHeldSidewaysAndTurnedRightLeansToPositiveX) {
    // Upright axes: with the top of the phone to the left, x points up, and a turn to the right lifts the top.
    Push({.sensor = {.type = SDL_SENSORUPDATE,
                     .data = {0.8f * SDL_STANDARD_GRAVITY, 0.6f * SDL_STANDARD_GRAVITY, 0.f}}});
    PlayFrames(1);
    // Divided by gravity and given a quarter turn: x takes the sensor's y, 0.6, and y its negated
    // x, -0.8.
    EXPECT_TRUE(test::Near(Input::Acceleration(), {0.6f, -0.8f, 0.f}));
}

TEST_F(InputDevices, AGamepadIsPluggedInPlayedAndPulledOut) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    PlayFrames(2);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // SDL finds only opened joysticks by their instance id, so this also checks that the listener
    // opened the new device.
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    PlayFrames(2);
    ASSERT_NE(Input::CurrentGamepad(), nullptr);
    // SDL's stick y grows downwards, so its minimum is fully up and reads as +1.
    EXPECT_EQ(Input::CurrentGamepad()->LeftStick(), Vec2(0, 1));
    EXPECT_TRUE(Input::CurrentGamepad()->Held(GamepadButton::North));

    const std::size_t plugged = Input::Gamepads().size();
    SDL_JoystickDetachVirtual(index);
    PlayFrames(2);
    // Compared with the count before, since real gamepads may be plugged in as well.
    EXPECT_EQ(Input::Gamepads().size(), plugged - 1);
}

}  // namespace
