#include "engine/render/Quality.h"

#include "engine/platform/Screen.h"

namespace engine::Quality {
namespace {

constexpr Settings kLevels[kLevelCount] = {
    {.shadowMapSize = 1024,
     .shadowDistance = 45.f,
     .lightCount = 2,
     .detailDistance = 0.7f,
     .antiAliasing = false,
     .textureDetail = 0.5f},
    {.shadowMapSize = 1024,
     .shadowDistance = 60.f,
     .lightCount = 2,
     .detailDistance = 0.85f,
     .antiAliasing = true,
     .textureDetail = 0.75f},
    {.shadowMapSize = 2048,
     .shadowDistance = 90.f,
     .lightCount = 4,
     .detailDistance = 1.f,
     .antiAliasing = true,
     .textureDetail = 1.f},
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
