#pragma once

#include "engine/math/Shapes.h"
#include "engine/ui/Font.h"

/// Inside the UI layer: the one coverage texture that holds letters, icons and rounded corners, each made at the exact
/// pixel size it is drawn at. When it is full it starts over, and every graphic builds its shape again.
namespace engine::ui::Atlas {

inline constexpr int kSide = 2048;
/// Fully covered.
inline constexpr Vec2 kSolidUv{2.f / kSide};

struct Tile {
    Rect area;  ///< pixels from the pen, or from the shape's corner
    Rect uv;
};

/// `shift` is the fraction of a pixel that the pen stands to the right of a whole one.
Tile Letter(Font font, char32_t letter, float pixelSize, float shift = 0.f);

/// Pixels.
struct EdgeStyle {
    float radius = 0, stroke = 0, blur = 0;
};
/// The lower left corner of a box. Just beyond its upper and right sides lie the profiles of the straight edges.
Tile Corner(EdgeStyle style);

/// Changes when it starts over.
unsigned Generation();
/// The rows from the bottom that hold anything, `Rows()` of `kSide` pixels; the rest of the atlas is empty.
const std::uint8_t* Pixels();
int Rows();
/// The first row written since the last call and one past the last.
Int2 TakeChangedRows();

}  // namespace engine::ui::Atlas
