/*
 * Translates SDL's window events into InputEvents calls, without writing to the input state
 * itself. ListenToInputDevices starts the gamepad and sensor subsystems, then connects OnEvent,
 * which hands each kind of event it knows to the conversion for its device. The conversions map
 * SDL codes to the engine's enums, drop buttons and keys without a counterpart, and turn y to
 * point up. In the other direction, FollowRequests runs as a frame system and passes the wanted
 * cursor lock and text input on to SDL.
 */
#include "engine/input/InputDevices.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvents.h"
#include "engine/input/InputState.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

Key KeyAt(SDL_Scancode code) {
    // Works only while both enums list the range in the same order: SDL_SCANCODE_C gives Key::A
    // plus 2, which is Key::C.
    const auto along = [code](Key first, SDL_Scancode firstCode) { return Key(int(first) + code - firstCode); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return along(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return along(Key::Digit1, SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return along(Key::F1, SDL_SCANCODE_F1);
    switch (code) {
        // SDL puts 0 after 9, whereas Key puts Digit0 before Digit1, so 0 cannot go through the
        // range above.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_KP_2: return Key::Keypad2;
        case SDL_SCANCODE_KP_8: return Key::Keypad8;
        default: return Key::None;
    }
}

std::optional<MouseButton> MouseButtonOf(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

std::optional<GamepadButton> GamepadButtonOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return std::nullopt;
    }
}

Vec2 FromTopLeft(int x, int y) {
    return {float(x), float(Screen::Height() - y)};
}

void OnKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyAt(event.keysym.scancode);
    // Auto-repeats are not filtered out: they arrive as further KeyDown events, which add
    // keystrokes but no new press.
    if (key != Key::None) (event.state == SDL_PRESSED ? InputEvents::KeyDown : InputEvents::KeyUp)(key);
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    const auto button = MouseButtonOf(event.button);
    if (!button) return;
    // Puts the pointer where the click happened before the button changes. The zero delta keeps a
    // jump in position from counting as movement.
    InputEvents::MouseMove(FromTopLeft(event.x, event.y), {});
    (event.state == SDL_PRESSED ? InputEvents::MouseDown : InputEvents::MouseUp)(*button);
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // Fingers on a laptop's touch pad move the mouse; they are not on the screen.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    // SDL's finger ids are 64 bits wide. The mask keeps the low 31, so the result is never
    // negative, and down, motion and up of one finger agree: 4294967301 becomes 5 each time.
    const int id = int(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives touches as fractions from the top left: on a 1920 by 1080 screen (0.5, 0.25)
    // becomes (960, 810).
    const Vec2 position = Vec2(event.x, 1.f - event.y) * Vec2(Screen::Size());
    if (event.type == SDL_FINGERDOWN) InputEvents::TouchDown(id, position);
    if (event.type == SDL_FINGERMOTION) InputEvents::TouchMove(id, position);
    if (event.type == SDL_FINGERUP) InputEvents::TouchUp(id, position);
}

void OnGamepadAdded(int deviceIndex) {
    // SDL reports buttons and axes only for a controller that has been opened.
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return Log::Warning("Cannot open a gamepad: {}", SDL_GetError());
    const char* name = SDL_GameControllerName(pad);
    // The added event carries a device index, but the removed, button and axis events carry the
    // instance id, so the pad is registered under the latter.
    InputEvents::GamepadConnected(SDL_JoystickGetDeviceInstanceID(deviceIndex), name ? name : "Gamepad");
}

void OnGamepadRemoved(int id) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    InputEvents::GamepadDisconnected(id);
}

void OnGamepadButton(const SDL_ControllerButtonEvent& event) {
    const auto button = GamepadButtonOf(event.button);
    if (button) (event.state == SDL_PRESSED ? InputEvents::GamepadDown : InputEvents::GamepadUp)(*button, event.which);
}

void OnGamepadAxis(const SDL_ControllerAxisEvent& event) {
    // The cast below needs both enums to number the axes alike; this checks the last stick axis
    // and the count.
    static_assert(int(GamepadAxis::RightY) == SDL_CONTROLLER_AXIS_RIGHTY &&
                  int(GamepadAxis::Count) == SDL_CONTROLLER_AXIS_MAX);
    const auto axis = GamepadAxis(event.axis);
    const float upwards = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -1.f : 1.f;
    // SDL's range is -32768 to 32767, so a full push can come out as 1.00003, which GamepadMove
    // clamps to 1.
    InputEvents::GamepadMove(axis, upwards * float(event.value) / SDL_JOYSTICK_AXIS_MAX, event.which);
}

/// The sensor reports the push that holds the device up, in the axes of an upright phone; the game is played sideways.
void OnAccelerometer(const SDL_SensorEvent& event) {
    // Negated and divided, the reading becomes the pull of gravity in units of g. With turn at 1,
    // a reading of (9.81, 0, 0) gives about (-1, 0, 0) here and (0, -1, 0) below, which is down on
    // the screen. In the flipped orientation the sensor gives -9.81 instead, and turn brings back
    // the same result.
    const Vec3 gravity = -Vec3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY;
    const float turn = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1.f : 1.f;
    InputEvents::Accelerometer({-turn * gravity.y, turn * gravity.x, gravity.z});
}

void OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_TEXTINPUT: return InputEvents::Text(event.text.text);
        case SDL_MOUSEMOTION:
            return InputEvents::MouseMove(FromTopLeft(event.motion.x, event.motion.y),
                                          Vec2(event.motion.xrel, -event.motion.yrel));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
        case SDL_MOUSEWHEEL: return InputEvents::MouseScroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event.tfinger);
        case SDL_CONTROLLERDEVICEADDED: return OnGamepadAdded(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return OnGamepadRemoved(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return OnGamepadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return OnGamepadAxis(event.caxis);
        case SDL_SENSORUPDATE: return OnAccelerometer(event.sensor);
        case SDL_WINDOWEVENT:
            // A key or button let go while another window has the focus may not be reported here,
            // and would otherwise stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputEvents::ReleaseAll();
            return;
    }
}

// SDL sends updates only from an opened sensor, so the first accelerometer that opens is left
// open. If one fails to open, the next is tried.
void OpenAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) return;
}

/// The cursor lock and the input method follow what the game has asked for.
void FollowRequests() {
    static bool cursorLocked = false;
    // The exchange stores the new wish and returns the old one, so SDL is called only when they
    // differ.
    if (std::exchange(cursorLocked, Input::CursorLocked()) != Input::CursorLocked())
        SDL_SetRelativeMouseMode(SDL_bool(cursorLocked));
    // Compares with SDL's own state rather than a remembered one, since SDL may have text input
    // active from the start.
    if (Input::TextFieldFocused() != bool(SDL_IsTextInputActive()))
        Input::TextFieldFocused() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void ListenToInputDevices() {
    // The input state makes its own echoes between mouse and finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // With SDL's echoes on as well, one click could come in twice, as a mouse event and as a
    // touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Neither subsystem is required: if one fails to start, the other devices are still connected
    // below.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No gamepad support: {}", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) OpenAccelerometer();

    // Starts the input phase without waiting for a first event, so the named axes are updated from
    // the beginning.
    detail::EnsureInputRuns();
    Window::OnEvent.Connect(Owner::Forever(), OnEvent);
    Frame::AddSystem(Phase::Cleanup, FollowRequests);
}

}  // namespace engine
