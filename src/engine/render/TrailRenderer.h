#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A flat band with soft edges that its object leaves behind, such as a skid mark, coloured by `tint`. Trails without a
/// material of their own darken the ground and share one draw call.
class TrailRenderer final : public Renderer {
public:
    TrailRenderer() { tint = kBlack.WithAlpha(0.5f); }

    float time = 5.f;                ///< game seconds that a point lasts; it fades in the last third
    float width = 0.25f;             ///< metres
    float minVertexDistance = 0.4f;  ///< metres
    bool emitting = true;

    void Clear() { points_.clear(); }
    int PointCount() const { return int(points_.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    struct Point {
        Vec3 position;
        double born;
    };

    int ExecutionOrder() const override { return 1000; }
    void LateUpdate() override;

    std::vector<Point> points_;
};

}  // namespace engine
