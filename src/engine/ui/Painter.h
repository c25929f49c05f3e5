#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Polygon.h"
#include "engine/ui/Stage.h"

namespace engine::ui {

/// Inside the UI layer: turns the stage into one list of triangles in screen pixels.
class Painter {
public:
    struct Vertex {
        Vec2 position, uv;
        Pixel color;
    };
    struct Batch {
        Shape::Source source;
        std::shared_ptr<Texture> texture;
        int firstIndex = 0, indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    /// False when nothing has changed since the last time.
    bool Paint();

private:
    /// What a node hands down to its descendants.
    struct Inherited {
        float alpha = 1.f;
        std::size_t planeCount = 0;
        Rect window;  ///< nothing outside it can show
    };

    void Clear();
    void PaintNode(const std::vector<Stage::Node>& nodes, int index, Inherited inherited);
    void PushMask(const Stage::Node& node, Inherited& inherited);
    void PaintShape(const Shape& shape, const Stage::Node& node, Color color, const Inherited& inherited);
    void PaintFocusRing(const Stage::Node& node, const Inherited& inherited);
    void Emit(Shape::Source source, const std::shared_ptr<Texture>& texture, float area);

    std::vector<HalfPlane> planes_;
    Polygon polygon_;
    const Selectable* focused_ = nullptr;
    unsigned paintedRevision_ = 0;
};

}  // namespace engine::ui
