#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A band through world points that faces the camera, with round corners and ends, coloured by `tint`. Unlit unless it
/// is given a material.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> points;
    float width = 0.1f;  ///< metres
    /// In an orthographic view the width is at least this share of the view's height, so that it reads at any zoom.
    float minViewShare = 0.f;
    Color outline = kClear;  ///< a border of a quarter of the width on each side

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Transient<Mesh> band_;
};

}  // namespace engine
