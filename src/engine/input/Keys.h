#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Keys by their place on the keyboard, so that WASD stays a cluster on every layout.
enum class Key : std::uint8_t {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Keypad2, Keypad8,
    // clang-format on
    Count
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

/// The face buttons are named by their place, whatever is printed on them.
enum class GamepadButton : std::uint8_t {
    // clang-format off
    South, East, West, North,
    LeftShoulder, RightShoulder, Select, Start, LeftStick, RightStick,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    // clang-format on
    Count
};

/// Held, the pad's back button makes chords of the other buttons' presses, which are then not their own. An action of
/// its own is given when it is let go without having made one.
inline constexpr GamepadButton kChordButton = GamepadButton::Select;

/// Sticks are -1..1 with y up; triggers are 0..1.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// The enumerator's name in any case, with or without separators: "w", "LeftShift", "left-shift", "dpad_up".
/// Keys also answer to "0".."9", "enter" and "esc".
std::optional<Key> ParseKey(std::string_view name);
std::optional<GamepadButton> ParseGamepadButton(std::string_view name);
std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name);

}  // namespace engine
