#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// An unlit picture in the object's xy plane, coloured by `tint`. It reads upright to a camera that is turned as the
/// object is. Sprites of one texture and order share a draw call.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(std::shared_ptr<Texture> texture = {}) : texture(std::move(texture)) {}

    std::shared_ptr<Texture> texture;
    Vec2 size{1.f};    ///< metres before the object's scale
    Vec2 pivot{0.5f};  ///< the point of the picture that is at the object
    int sortingOrder = 0;
    Blend blend = Blend::Alpha;
    bool faceCamera = false;
    bool depthTest = true;  ///< off, it shows through whatever is in front

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    MaterialPtr material_;
};

}  // namespace engine
