#pragma once

#include "content/ui/Widget.h"

/// The marks that the shell's screens share.
namespace content {

/// The game's name, `size` units to the em, over a stretch of lane paint and its motto.
Widget AddLogo(Widget parent, float size);
/// An open ring, for something to turn.
Widget AddSpinner(Widget parent, float size);
/// Fades from `color` at one edge of its parent (kBottom or kMiddleLeft) to nothing, to keep text there readable.
Widget AddShade(Widget parent, engine::Vec2 edge, float thickness, engine::Color color);

}  // namespace content
