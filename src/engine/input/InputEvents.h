#pragma once

#include <string>

#include "engine/input/Keys.h"
#include "engine/math/Math.h"

/// The one way into the input state, for real devices, tests and the pilot alike. Events queue up and take effect, in
/// order, at the start of the next frame. Positions are pixels from the bottom left.
namespace engine::InputEvents {

void KeyDown(Key key);  ///< for a key that is already down: a repeat
void KeyUp(Key key);
/// Down and up.
void PressKey(Key key);
void Text(std::string utf8);

void MouseMove(Vec2 position);
/// With the movement given apart, as a locked cursor needs.
void MouseMove(Vec2 position, Vec2 delta);
void MouseDown(MouseButton button = MouseButton::Left);
void MouseUp(MouseButton button = MouseButton::Left);
void MouseScroll(Vec2 notches);
/// Move, down and up, which takes two frames to play out.
void Click(Vec2 position);

void TouchDown(int fingerId, Vec2 position);
void TouchMove(int fingerId, Vec2 position);
void TouchUp(int fingerId, Vec2 position);

void GamepadConnected(int id = 0, std::string name = "Gamepad");
void GamepadDisconnected(int id = 0);
/// Events of a gamepad that is not connected are dropped.
void GamepadDown(GamepadButton button, int id = 0);
void GamepadUp(GamepadButton button, int id = 0);
void GamepadMove(GamepadAxis axis, float value, int id = 0);

/// The first reading also says that there is an accelerometer.
void Accelerometer(Vec3 gravity);

/// Lets go of every key and mouse button and cancels every touch, as when the window loses the focus.
void ReleaseAll();

}  // namespace engine::InputEvents
