/*
 * Shows the full map camera's texture in a RawImage, fetching it on enable and twice more shortly
 * after, and sizes the image to the picture.
 */
#include "jobs_world/map/MapRawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "jobs_world/map/GameMap.h"
#include "shell/flow/SequenceEvent.h"

using namespace engine;

namespace KorvelStudios::Game::Map {

ui::RawImage& MapRawImage::image() {
    if (!image_) image_ = object().Get<ui::RawImage>();
    return *image_;
}

void MapRawImage::OnEnable() {
    // Stays hidden until a picture is found, so no empty image shows.
    image().SetEnabled(false);
    GetCameraRenderTexure();
    // Screens switch the camera on after they have shown themselves, and it then makes a new texture.
    for (float delay : {0.15f, 0.25f})
        SequenceEvent::CallDelay(
            this, [this] { GetCameraRenderTexure(); }, delay);
}

void MapRawImage::OnDisable() {
    image().SetTexture(nullptr);
}

void MapRawImage::GetCameraRenderTexure() {
    const RenderTexturePtr picture = GameMap::MapCamera() ? GameMap::MapCamera()->Picture() : nullptr;
    if (!picture) return;
    image().SetEnabled(true);
    image().SetTexture(picture);
    const Vec2 size = picture->Size();
    const float height = reference ? reference->Size().y : 0.f;
    // Width follows from the height: a 1920 by 1080 picture with a reference 540 high becomes 960
    // by 540. With no reference, or one of height 0, the picture's own size is used.
    image().rect().SetSizeDelta(height != 0.f ? Vec2(height / size.y * size.x, height) : size);
}

}  // namespace KorvelStudios::Game::Map
