#pragma once

namespace engine {

/// From now on the window's keyboard, mouse, touch screen, gamepads and accelerometer feed InputEvents. Call it once,
/// after the window is open.
void ListenToInputDevices();

}  // namespace engine
