#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios::Game::Map {

/// Has the RawImage on its object show the full map's camera, on any screen that previews the map.
class MapRawImage final : public engine::Component {
public:
    /// Optional: the image takes its height, and keeps the picture's proportions.
    engine::Ref<engine::ui::RectTransform> reference;

    /// Does nothing while the camera has no picture.
    void GetCameraRenderTexure();

private:
    void OnEnable() override;
    void OnDisable() override;
    engine::ui::RawImage& image();

    engine::Ref<engine::ui::RawImage> image_;
};

}  // namespace KorvelStudios::Game::Map
