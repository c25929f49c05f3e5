#pragma once

#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace engine::detail {

/// What InputEvents writes and Input reads.
struct InputState {
    ButtonStates<Key> keys;
    std::vector<Input::Keystroke> keystrokes;
    bool textFieldFocused = false;
    /// Outlasts the focus until the frame ends, so that the key that closes a field does not also reach the game.
    bool keysSwallowed = false;

    ButtonStates<MouseButton> mouseButtons;
    Vec2 mousePosition, mouseDelta, mouseScroll;
    bool mouseActsAsFinger = false;
    bool mouseIsFinger = false;
    bool cursorLocked = false;

    std::vector<Touch> touches;
    std::optional<int> leadFinger;  ///< the one that the mouse state echoes

    std::vector<Gamepad> gamepads;
    int currentGamepadId = 0;

    std::optional<Vec3> acceleration;

    static InputState& Get();
};

/// Adds the input phase to the frame, once.
void EnsureInputRuns();
/// Eases the named axes towards their keys. Once a frame, after the events.
void UpdateNamedAxes();

}  // namespace engine::detail
