#include "engine/platform/Screen.h"

namespace engine::Screen {
namespace {

Int2 currentSize{1280, 720};
Vec4 safeInsets{0.f};
bool isFullscreen = false;

}  // namespace

Int2 Size() { return currentSize; }
void SetSize(Int2 size) { currentSize = glm::max(size, Int2(1)); }

Rect SafeArea() {
    return Rect::Between({safeInsets.x, safeInsets.y}, Vec2(currentSize) - Vec2(safeInsets.z, safeInsets.w));
}
void SetSafeInsets(Vec4 insets) { safeInsets = insets; }

bool Fullscreen() { return isFullscreen; }
void SetFullscreen(bool fullscreen) { isFullscreen = fullscreen; }

}  // namespace engine::Screen
