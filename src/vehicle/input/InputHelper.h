#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Vantor::InputHelper {

inline constexpr bool InputSupportSplitScreen = false;

bool EscapeWasPresed();
/// Gamepads are not told apart, since only one player drives.
inline std::vector<std::string> GetGamepadNames() {
    return {};
}
/// Zero without an accelerometer.
engine::Vec3 GetAccelerometerData();
/// On a phone the nearest finger, or zero without one; elsewhere the mouse.
engine::Vec2 GetNearestTouchPosition(engine::Vec2 pos);

}  // namespace Vantor::InputHelper
