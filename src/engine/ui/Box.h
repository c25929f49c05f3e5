#pragma once

#include <array>

#include "engine/ui/Atlas.h"
#include "engine/ui/Graphic.h"

/// Inside the UI layer: pictures that are cut in nine so that their corners keep their size.
namespace engine::ui {

/// One of the three strips along an axis.
struct Strip {
    float from, to, uvFrom, uvTo;
};
using Strips = std::array<Strip, 3>;

/// Calls `add` with the area and the uv of each slice, and whether it is the middle one.
template <class AddSlice>
void ForEachSlice(const Strips& columns, const Strips& rows, AddSlice add) {
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            add(Rect::Between({column.from, row.from}, {column.to, row.to}),
                Rect::Between({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}),
                &row == &rows[1] && &column == &columns[1]);
        }
    }
}

/// A box from one corner tile, mirrored to all four corners and stretched along the sides.
void AddBox(Shape& shape, const Rect& box, Atlas::EdgeStyle style, Color color = kWhite, bool ownColor = false);

}  // namespace engine::ui
