#pragma once

#include "content/ui/Widget.h"

namespace KorvelStudios {
class ColorPicker;
}

namespace content {

/// The colour picker's controls in a tile of `card`: the hue, the brightness from black through the pure colour to
/// white, the hex field and the grey switch, all wired to `picker`.
void BuildColorPicker(Widget card, KorvelStudios::ColorPicker& picker);

}  // namespace content
