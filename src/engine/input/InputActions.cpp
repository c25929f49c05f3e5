/*
 * Answers what an action is doing by asking Input about the controls bound to it, at the moment of
 * the call. Held, Pressed and Released share one search over keys, mouse buttons and the current
 * gamepad. Vector weighs a digital half, built from buttons and key crosses, against an analog
 * half and returns the longer.
 */
#include "engine/input/InputActions.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

// One matching control is enough, so with two bound keys down, letting go of one makes Released
// true while Held stays true for the other.
template <class KeyTest, class MouseTest, class PadTest>
bool AnyButton(const InputAction& action, KeyTest keyTest, MouseTest mouseTest, PadTest padTest) {
    if (!action.enabled) return false;
    const Gamepad* pad = Input::CurrentGamepad();
    return std::ranges::any_of(action.keys, keyTest) || std::ranges::any_of(action.mouseButtons, mouseTest) ||
           (pad && (!action.gamepadChord || pad->Chording()) &&
            std::ranges::any_of(action.gamepadButtons, [&](GamepadButton button) { return (pad->*padTest)(button); }));
}

Vec2 Direction(bool up, bool down, bool left, bool right) {
    return {float(right) - float(left), float(up) - float(down)};
}

Vec2 Read(InputAction::Analog analog) {
    using enum InputAction::Analog;
    static const Gamepad kIdlePad;
    const Gamepad& pad = Input::CurrentGamepad() ? *Input::CurrentGamepad() : kIdlePad;
    switch (analog) {
        case LeftStick: return pad.LeftStick();
        case RightStick: return pad.RightStick();
        case Dpad:
            return Direction(pad.Held(GamepadButton::DpadUp), pad.Held(GamepadButton::DpadDown),
                             pad.Held(GamepadButton::DpadLeft), pad.Held(GamepadButton::DpadRight));
        case LeftTrigger: return {pad.LeftTrigger(), 0.f};
        case RightTrigger: return {pad.RightTrigger(), 0.f};
        case MouseDelta: return Input::MouseDelta();
        case MouseScroll: return Input::MouseScroll();
    }
    return {};
}

Vec2 Longer(Vec2 a, Vec2 b) {
    return SqrLength(b) > SqrLength(a) ? b : a;
}

}  // namespace

bool InputAction::Held() const {
    return AnyButton(*this, Input::KeyHeld, Input::MouseHeld, &Gamepad::Held);
}
bool InputAction::Pressed() const {
    return AnyButton(*this, Input::KeyPressed, Input::MousePressed, &Gamepad::Pressed);
}
bool InputAction::Released() const {
    return AnyButton(*this, Input::KeyReleased, Input::MouseReleased, &Gamepad::Released);
}

Vec2 InputAction::ButtonVector() const {
    if (!enabled) return {};
    Vec2 vector{float(Held()), 0.f};
    for (const KeyCross& cross : keyCrosses) {
        using Input::KeyHeld;
        // Crosses add up: W held in one and Up in another give y = 2, which the clamp brings back
        // to 1. Opposite keys cancel to 0.
        vector += Direction(KeyHeld(cross.up), KeyHeld(cross.down), KeyHeld(cross.left), KeyHeld(cross.right));
    }
    return glm::clamp(vector, -1.f, 1.f);
}

Vec2 InputAction::AnalogVector() const {
    Vec2 vector;
    if (enabled) {
        for (const Analog analog : analogs) vector = Longer(vector, Read(analog));
    }
    return vector;
}

Vec2 InputAction::Vector() const {
    // Normalizing turns a diagonal (1, 1) into about (0.71, 0.71), so two keys reach no further
    // than one. A tie goes to the buttons, the first argument.
    return Longer(Normalized(ButtonVector()), AnalogVector());
}

const InputAction* InputActionMap::Find(std::string_view actionName) const {
    const auto found = std::ranges::find(actions, actionName, &InputAction::name);
    // Points into the actions vector, so it holds only until that vector reallocates or is
    // destroyed.
    return found == actions.end() ? nullptr : &*found;
}

void InputActionMap::SetEnabled(bool enabled) {
    for (InputAction& action : actions) action.enabled = enabled;
}

}  // namespace engine
