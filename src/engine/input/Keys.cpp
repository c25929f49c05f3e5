/*
 * Turns names in text into keys, gamepad buttons and axes. Each table lists lower-case names in
 * the order of its enum, so an entry's index is the enumerator's value. The parsers reduce the
 * given name to the same form, search the table from the front and return nullopt when nothing
 * matches.
 */
#include "engine/input/Keys.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// clang-format off
constexpr auto kKeyNames = std::to_array<std::string_view>({
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "digit0", "digit1", "digit2", "digit3", "digit4", "digit5", "digit6", "digit7", "digit8", "digit9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "up", "down", "left", "right",
    "space", "return", "escape", "tab", "backspace", "delete", "insert", "home", "end", "pageup", "pagedown",
    "leftshift", "rightshift", "leftcontrol", "rightcontrol", "leftalt", "rightalt",
    "minus", "equals", "comma", "period", "keypad2", "keypad8"});

constexpr auto kButtonNames = std::to_array<std::string_view>({
    "south", "east", "west", "north",
    "leftshoulder", "rightshoulder", "select", "start", "leftstick", "rightstick",
    "dpadup", "dpaddown", "dpadleft", "dpadright"});
// clang-format on

constexpr auto kAxisNames =
    std::to_array<std::string_view>({"leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"});

// "Dpad_Up" and "dpad-up" both become "dpadup". The loop variable is unsigned because std::tolower
// is undefined for negative values other than EOF.
std::string Simplified(std::string_view name) {
    std::string simple;
    for (const unsigned char c : name)
        if (c != ' ' && c != '-' && c != '_') simple += char(std::tolower(c));
    return simple;
}

template <class Enum, std::size_t Count>
std::optional<Enum> Parse(const std::array<std::string_view, Count>& names, std::string_view simpleName) {
    // Catches a missing or extra name, but not two names in the wrong order.
    static_assert(Count == std::size_t(Enum::Count), "one name for each enumerator");
    for (std::size_t i = 0; i < Count; ++i)
        if (names[i] == simpleName) return Enum(i);
    return std::nullopt;
}

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
    const std::string simple = Simplified(name);
    if (simple == "enter") return Key::Return;
    if (simple == "esc") return Key::Escape;
    // Tried first so that "7" finds "digit7". For "w" it looks for "digitw", finds nothing, and
    // the plain search below follows.
    if (const auto digit = Parse<Key>(kKeyNames, "digit" + simple)) return digit;
    return Parse<Key>(kKeyNames, simple);
}

std::optional<GamepadButton> ParseGamepadButton(std::string_view name) {
    return Parse<GamepadButton>(kButtonNames, Simplified(name));
}

std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name) {
    return Parse<GamepadAxis>(kAxisNames, Simplified(name));
}

}  // namespace engine
