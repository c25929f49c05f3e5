/*
 * Answers questions about the player's devices from one shared InputState, and stores there the
 * few settings callers may change. Keyboard queries read as idle while the keys are swallowed,
 * whereas RawKeys and Keystrokes pass that by. Stick and trigger values have their dead zones
 * taken out on each read, so rawAxes stays as stored.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerDeadZone = 0.04f;

const detail::InputState& State() {
    return detail::InputState::Get();
}

// The dead zone applies to the length, not to each axis, so the direction is kept. The rest is
// stretched to start from zero: a length of 0.575 gives 0.5, without a jump at the edge.
Vec2 Stick(const Gamepad& pad, GamepadAxis x, GamepadAxis y) {
    const Vec2 raw{pad.rawAxes[std::size_t(x)], pad.rawAxes[std::size_t(y)]};
    return Normalized(raw) * InverseLerp(kStickDeadZone, 1.f, Length(raw));
}

float Trigger(const Gamepad& pad, GamepadAxis axis) {
    // A raw value of 0.52 gives 0.5.
    return InverseLerp(kTriggerDeadZone, 1.f, pad.rawAxes[std::size_t(axis)]);
}

}  // namespace

detail::InputState& detail::InputState::Get() {
    // Made on the first call, so it is ready even for code that runs before main.
    static InputState state;
    return state;
}

Vec2 Gamepad::LeftStick() const {
    return Stick(*this, GamepadAxis::LeftX, GamepadAxis::LeftY);
}
Vec2 Gamepad::RightStick() const {
    return Stick(*this, GamepadAxis::RightX, GamepadAxis::RightY);
}
float Gamepad::LeftTrigger() const {
    return Trigger(*this, GamepadAxis::LeftTrigger);
}
float Gamepad::RightTrigger() const {
    return Trigger(*this, GamepadAxis::RightTrigger);
}

namespace Input {

bool KeyHeld(Key key) {
    return !State().keysSwallowed && State().keys.Held(key);
}
bool KeyPressed(Key key) {
    return !State().keysSwallowed && State().keys.Pressed(key);
}
bool KeyReleased(Key key) {
    return !State().keysSwallowed && State().keys.Released(key);
}
bool AnyKeyPressed() {
    return !State().keysSwallowed && State().keys.pressed.any();
}

void SetTextFieldFocused(bool focused) {
    detail::InputState& state = detail::InputState::Get();
    state.textFieldFocused = focused;
    // Only raised here: losing focus does not lower it, so right after the field closes, the key
    // that closed it is still hidden from the game.
    state.keysSwallowed |= focused;
    detail::EnsureInputRuns();
}

bool TextFieldFocused() {
    return State().textFieldFocused;
}
const ButtonStates<Key>& RawKeys() {
    return State().keys;
}
std::span<const Keystroke> Keystrokes() {
    return State().keystrokes;
}

bool MouseHeld(MouseButton button) {
    return State().mouseButtons.Held(button);
}
bool MousePressed(MouseButton button) {
    return State().mouseButtons.Pressed(button);
}
bool MouseReleased(MouseButton button) {
    return State().mouseButtons.Released(button);
}
Vec2 MousePosition() {
    return State().mousePosition;
}
Vec2 MouseDelta() {
    return State().mouseDelta;
}
Vec2 MouseScroll() {
    return State().mouseScroll;
}
// True for a real finger's echo as well as for a mouse set to act as one.
bool MouseIsFinger() {
    return State().mouseIsFinger || State().mouseActsAsFinger;
}
void SetMouseActsAsFinger(bool actsAsFinger) {
    detail::InputState::Get().mouseActsAsFinger = actsAsFinger;
}
void SetCursorLocked(bool locked) {
    detail::InputState::Get().cursorLocked = locked;
}
// The request is kept while the mouse acts as a finger, and counts again once that is turned off.
bool CursorLocked() {
    return State().cursorLocked && !State().mouseActsAsFinger;
}

std::span<const Touch> Touches() {
    return State().touches;
}

// When no pad has the current id, the last one in the list stands in, so null means that the list
// is empty.
const Gamepad* CurrentGamepad() {
    for (const Gamepad& pad : State().gamepads)
        if (pad.id == State().currentGamepadId) return &pad;
    return State().gamepads.empty() ? nullptr : &State().gamepads.back();
}

std::span<const Gamepad> Gamepads() {
    return State().gamepads;
}

// Depends on a reading being stored, not on asking the device.
bool HasAccelerometer() {
    return State().acceleration.has_value();
}
Vec3 Acceleration() {
    return State().acceleration.value_or(kZero);
}

}  // namespace Input

}  // namespace engine
