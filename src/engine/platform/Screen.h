#pragma once

#include "engine/math/Shapes.h"

/// The surface that the player sees, in pixels from its lower left corner. A window keeps it up to date; without one it
/// is whatever was set, 1280x720 at first.
namespace engine::Screen {

Int2 Size();
inline int Width() {
    return Size().x;
}
inline int Height() {
    return Size().y;
}
/// Does not resize a window.
void SetSize(Int2 size);

/// The part that no notch or rounded corner hides, by the device description.
Rect SafeArea();

bool Fullscreen();
/// A window follows at the start of the next frame.
void SetFullscreen(bool fullscreen);

}  // namespace engine::Screen
