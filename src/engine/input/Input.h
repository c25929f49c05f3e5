#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/Keys.h"
#include "engine/math/Math.h"

namespace engine {

/// A set of buttons and their changes in this frame. A tap shorter than a frame is both pressed and released.
template <class Button>
struct ButtonStates {
    std::bitset<std::size_t(Button::Count)> held, pressed, released;

    bool Held(Button button) const { return held[std::size_t(button)]; }
    bool Pressed(Button button) const { return pressed[std::size_t(button)]; }
    bool Released(Button button) const { return released[std::size_t(button)]; }
};

struct Gamepad : ButtonStates<GamepadButton> {
    int id = 0;
    std::string name;
    std::array<float, std::size_t(GamepadAxis::Count)> rawAxes{};
    /// A button changed, or an axis moved outside its dead zone, in this frame.
    bool sentInput = false;

    /// The back button is held: presses make chords with it.
    bool Chording() const { return Held(kChordButton); }

    /// With the dead zone taken out.
    Vec2 LeftStick() const;
    Vec2 RightStick() const;
    float LeftTrigger() const;
    float RightTrigger() const;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// Every finger is seen Began in one frame and Ended (or Cancelled) in a later one, however short the tap.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< pixels from the bottom left
    Vec2 delta;     ///< since the last frame

    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What the player's devices say in this frame. It changes only in Phase::Input, from the events of InputEvents.h.
namespace Input {

// Keyboard. While a text field has it, these all read as idle.

bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool KeyReleased(Key key);
bool AnyKeyPressed();

/// For the focused text field, which sees what the game does not.
void SetTextFieldFocused(bool focused);
bool TextFieldFocused();
const ButtonStates<Key>& RawKeys();
/// One step of typing: some UTF-8 text, or else a key that went down or repeats.
struct Keystroke {
    Key key = Key::None;
    std::string text;
    bool shift = false, control = false;
};
/// This frame's, in order.
std::span<const Keystroke> Keystrokes();

// Mouse. Like a finger, a button is pressed in one frame and released in a later one. On a touch screen the first
// finger also reads as the left button, but does not move "Mouse X" and "Mouse Y".

bool MouseHeld(MouseButton button = MouseButton::Left);
bool MousePressed(MouseButton button = MouseButton::Left);
bool MouseReleased(MouseButton button = MouseButton::Left);
/// Pixels from the bottom left.
Vec2 MousePosition();
Vec2 MouseDelta();
/// Notches; y is positive away from the player.
Vec2 MouseScroll();
/// The mouse state is only the echo of a finger: whoever also reads Touches() must skip it, or see one tap twice.
bool MouseIsFinger();
/// Makes the real mouse one finger on the screen, as the phone platform wants.
void SetMouseActsAsFinger(bool actsAsFinger);
/// A locked cursor is hidden and stays put while MouseDelta goes on.
void SetCursorLocked(bool locked);
bool CursorLocked();

/// In the order the fingers came down, including those lifted in this frame.
std::span<const Touch> Touches();
inline int TouchCount() {
    return int(Touches().size());
}

/// The one used last; null when none is plugged in. Valid for this frame.
const Gamepad* CurrentGamepad();
std::span<const Gamepad> Gamepads();

bool HasAccelerometer();
/// Gravity in g, in screen axes (x right, y up, z out of the screen): x grows as the right edge dips. Zero without one.
Vec3 Acceleration();

/// Named axes: "Horizontal" and "Vertical" (WASD, arrows, left stick), "Mouse X" and "Mouse Y" (a tenth of the pixels
/// moved) and "Mouse ScrollWheel" (a tenth of the notches). An unknown name throws. See OnScreenInput.h for the axes of
/// on-screen controls, which are kept apart. Axis eases keys in and out; AxisRaw does not.
float Axis(std::string_view name);
float AxisRaw(std::string_view name);

/// Named buttons: "Jump", "Submit", "Cancel" (keys and gamepad) and "Fire1". An unknown name throws.
bool ButtonHeld(std::string_view name);
bool ButtonPressed(std::string_view name);
bool ButtonReleased(std::string_view name);

}  // namespace Input

}  // namespace engine
