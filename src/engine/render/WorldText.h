#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// One unlit line of text centred in the object's xy plane, coloured by `tint`. It reads to a camera that is turned as
/// the object is.
class WorldText final : public Renderer {
public:
    explicit WorldText(std::string text = {}, float height = 1.f) : text(std::move(text)), height(height) {}

    std::string text;
    float height;  ///< metres: the font's size
    int sortingOrder = 0;
    bool faceCamera = false;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    /// One unit high.
    const Mesh& Shape() const;

    mutable Mesh shape_;
    mutable std::string shapedText_;
    MaterialPtr material_;
};

}  // namespace engine
