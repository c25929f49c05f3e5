/*
 * Cuts a box into nine slices that share one corner tile, with the high sides mirrored by swapping
 * their uv ends.
 */
#include "engine/ui/Box.h"

namespace engine::ui {

void AddBox(Shape& shape, const Rect& box, Atlas::EdgeStyle style, Color color, bool ownColor) {
    if (box.width <= 0.f || box.height <= 0.f) return;
    style.radius = std::min({style.radius, box.width / 2.f, box.height / 2.f});
    const Atlas::Tile tile = Atlas::Corner(style);
    const auto strips = [&](int axis) -> Strips {
        const float low = box.Min()[axis], high = box.Max()[axis];
        // Stops at the box's middle so that opposite corners never overlap: a box 10 wide uses 5
        // of a tile reaching 8.
        const float outer = tile.area.x, inner = std::min(tile.area.Max().x, (high - low) / 2.f);
        const float uvOuter = tile.uv.Min()[axis], uvInner = uvOuter + (inner - outer) / Atlas::kSide;
        // The centre of the first pixel past the tile, where Corner drew the straight edge's
        // profile.
        const float profile = tile.uv.Max()[axis] + 0.5f / Atlas::kSide;
        return {{{low + outer, low + inner, uvOuter, uvInner},
                 {low + inner, high - inner, profile, profile},
                 {high - inner, high - outer, uvInner, uvOuter}}};
    };
    ForEachSlice(strips(0), strips(1), [&](const Rect& area, const Rect& uv, bool middle) {
        if (!middle || style.stroke == 0.f)
            shape.Add(area, middle ? Shape::Source::Plain : Shape::Source::Atlas, uv, color, ownColor);
    });
}

}  // namespace engine::ui
