#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Keys.h"
#include "engine/math/Math.h"

namespace engine {

/// Something the player can do, and the controls that do it. It holds no state: reading it reads the devices.
struct InputAction {
    struct KeyCross {
        Key up, down, left, right;
    };
    enum class Analog { LeftStick, RightStick, Dpad, LeftTrigger, RightTrigger, MouseDelta, MouseScroll };

    std::string name;
    std::vector<Key> keys;
    std::vector<GamepadButton> gamepadButtons;
    std::vector<MouseButton> mouseButtons;
    std::vector<KeyCross> keyCrosses;
    std::vector<Analog> analogs;
    bool enabled = true;  ///< a disabled action reads as idle
    /// Its gamepad buttons count only with kChordButton held.
    bool gamepadChord = false;

    /// Of its keys and buttons.
    bool Held() const;
    bool Pressed() const;
    bool Released() const;
    /// Of the control that is moved furthest. Buttons and triggers give x; key crosses are normalised.
    Vec2 Vector() const;
    float Value() const { return Vector().x; }
    /// The two halves of Vector: keys and buttons (-1, 0 or 1 each way), and sticks, triggers and the mouse.
    Vec2 ButtonVector() const;
    Vec2 AnalogVector() const;
};

/// Actions that are used together, such as those for walking. It can be registered as an asset.
struct InputActionMap {
    std::string name;
    std::vector<InputAction> actions;

    /// Null for an unknown name.
    const InputAction* Find(std::string_view actionName) const;
    void SetEnabled(bool enabled);
};

/// One component of an action's vector, to be read with Input::Axis under the action's name.
struct NamedAxis {
    enum class Component { X, Y };

    InputAction action;
    Component component = Component::X;
    float scale = 1.f;
    float keyEasing = 0.f;  ///< units a second at which the keys' share moves; 0 is at once
};

namespace Input {

/// Each adds to the built-in names, or replaces the one of the same name.
void DefineAxis(NamedAxis axis);
void DefineButton(InputAction button);

}  // namespace Input

}  // namespace engine
