#pragma once

#include "engine/input/Keys.h"
#include "engine/math/Math.h"

/// Devices made up inside the system's own input queue, so that a script plays through the whole path that a real
/// device takes: the system's gamepad mapping and device events, and its finger events. They reach the game only
/// while a window is open and its input devices are listened to.
namespace engine::SimulatedDevices {

/// Attaches a standard pad as a virtual joystick, which the system then maps and announces as it would a real one.
/// False, with the system's reason in the log, when it cannot.
bool PlugGamepad();
/// Does nothing without a pad.
void UnplugGamepad();
void SetGamepadButton(GamepadButton button, bool down);
/// Sticks -1..1 with y up, triggers 0..1, as the game reads them.
void SetGamepadAxis(GamepadAxis axis, float value);

enum class FingerAction { Down, Move, Up };
/// `position` in pixels from the bottom left of the window.
void PushFinger(int id, FingerAction action, Vec2 position);

}  // namespace engine::SimulatedDevices
