#pragma once

#include "engine/core/SceneObject.h"

namespace KorvelStudios {

/// Applies the quality level, the resolution of the 3D picture and the frame rate. The window keeps its size.
class GraphicsSettingsManager : public engine::Component {
public:
    /// The screen's size when the first of these started.
    static inline engine::Vec2 defaultResolution;

    static bool isPowerDevice();
    static bool isBestQuality();

    void RefreshGraphics() { UpdateGraphics(); }
    void UpdateGraphics();
    /// 0.3 and below draw 960 pixels across, 1 as many as the screen has.
    void SetResolution(float factor);

private:
    void Start() override;
};

}  // namespace KorvelStudios
