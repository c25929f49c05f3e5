/*
 * Wraps a few input queries as free functions, with the mouse standing in for touch off mobile
 * platforms.
 */
#include "vehicle/input/InputHelper.h"

#include "engine/input/Input.h"
#include "vehicle/common/Settings.h"

namespace Vantor::InputHelper {

using namespace engine;

bool EscapeWasPresed() {
    return Input::KeyPressed(Key::Escape);
}

Vec3 GetAccelerometerData() {
    return Input::Acceleration();
}

Vec2 GetNearestTouchPosition(Vec2 pos) {
    if (!GameSettings::IsMobilePlatform()) return Input::MousePosition();
    const auto touches = Input::Touches();
    // Must come before the search, since std::ranges::min needs at least one element.
    if (touches.empty()) return {};
    // Squared distances give the same order as real ones.
    return std::ranges::min(touches, {}, [pos](const Touch& touch) { return SqrLength(touch.position - pos); })
        .position;
}

}  // namespace Vantor::InputHelper
