#include "engine/render/Quality.h"

#include "engine/platform/Screen.h"

namespace engine::Quality {
namespace {

/// One row a level, in the order of Settings' fields.
constexpr Settings kLevels[kLevelCount] = {
    // shadow map, shadow metres, lights, detail distance, anti-aliasing, texture detail
    {1024, 45.f, 2, 0.7f, false, 0.5f},
    {1024, 60.f, 2, 0.85f, true, 0.75f},
    {2048, 90.f, 4, 1.f, true, 1.f},
};
constexpr float kSmallestScale = 0.1f;

int currentLevel = kLevelCount - 1;
float renderScale = 1.f;

}  // namespace

int Level() {
    return currentLevel;
}
void SetLevel(int level) {
    currentLevel = Clamp(level, 0, kLevelCount - 1);
}
const Settings& Current() {
    return kLevels[currentLevel];
}

float RenderScale() {
    return renderScale;
}
void SetRenderScale(float scale) {
    renderScale = Clamp(scale, kSmallestScale, 1.f);
}

Int2 RenderSize() {
    const Vec2 size = Vec2(Screen::Size()) * renderScale;
    return glm::max(Int2(RoundToInt(size.x), RoundToInt(size.y)), Int2(1));
}

}  // namespace engine::Quality
