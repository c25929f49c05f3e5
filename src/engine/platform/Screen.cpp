/*
 * Holds the screen's size and fullscreen wish as plain shared state, which Window reads and
 * updates.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Device.h"

namespace engine::Screen {
namespace {

Int2 currentSize{1280, 720};
bool isFullscreen = false;

}  // namespace

Int2 Size() {
    return currentSize;
}
void SetSize(Int2 size) {
    // At least one pixel each way, so that Camera::Aspect never divides by a zero height.
    currentSize = glm::max(size, Int2(1));
}

Rect SafeArea() {
    const DeviceDescription::Insets& insets = Device::Current().safeAreaInsets;
    const Vec2 size = currentSize;
    // Insets are shares of the size: a top inset of 0.1 on 720 pixels ends the area at 648.
    return Rect::Between(size * Vec2(insets.left, insets.bottom), size * (1.f - Vec2(insets.right, insets.top)));
}

bool Fullscreen() {
    return isFullscreen;
}
void SetFullscreen(bool fullscreen) {
    isFullscreen = fullscreen;
}

}  // namespace engine::Screen
