#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine::ui {

/// The cuts of Inter, and the icon font.
enum class Font : std::uint8_t { Regular, Medium, SemiBold, Bold, Black, BlackItalic, Icons };

/// How much of each pixel is covered, 0..255, row by row from the bottom.
struct Coverage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t At(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

// For signs, plates and labels in the world. They need no window, and are safe on any thread.

/// UTF-8 text with `pixelSize` pixels to the em; lines are centred. The picture is as wide as the text, and 1.2 em high
/// for each line, with capitals (0.73 em) in the middle. `tracking` is extra space between letters, in ems.
Coverage RasterizeText(std::string_view text, Font font, int pixelSize, float tracking = 0.f);
/// A square picture of an icon. An unknown name throws.
Coverage RasterizeIcon(std::string_view name, int pixelSize);
bool HasIcon(std::string_view name);

}  // namespace engine::ui
