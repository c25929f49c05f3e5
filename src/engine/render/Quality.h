#pragma once

#include "engine/math/Math.h"

/// The frame cap is Application::SetTargetFrameRate.
namespace engine::Quality {

struct Settings {
    int shadowMapSize;
    float shadowDistance;  ///< metres
    int lightCount;        ///< point and spot lights at once
    float detailDistance;  ///< scales the distances at which levels of detail change
    bool antiAliasing;     ///< for cameras with post-processing
    /// The share of their full side at which the largest painted textures, such as the town's, are made. With a
    /// software renderer they lie in our memory, four bytes a pixel.
    float textureDetail;
};

inline constexpr int kLevelCount = 3;

/// 0 to 2; 2 at first.
int Level();
void SetLevel(int level);
const Settings& Current();

/// The size of the 3D picture as a share of the screen's, 1 at most. The window and the UI keep their own.
float RenderScale();
void SetRenderScale(float scale);
Int2 RenderSize();

}  // namespace engine::Quality
