#pragma once

#include <optional>
#include <span>

#include "engine/ui/Text.h"

/// Inside the UI layer: from marked-up text to lines of letters, in canvas units.
namespace engine::ui::Typesetting {

struct Letter {
    char32_t code;
    Font font;
    float size;
    std::optional<Color> color;
    float advance = 0;
};

struct Line {
    std::span<const Letter> letters;
    float width = 0;
    float size = 0;  ///< of its largest letter
};

/// A tag that is not understood stays as text.
std::vector<Letter> Parse(std::string_view text, const TextStyle& style);
/// Breaks at line ends, at spaces and, for a word longer than a line, anywhere. There is always one line at least.
std::vector<Line> Break(std::span<const Letter> letters, float width, float emptyLineSize);
/// Shortens the text to one line that ends in an ellipsis, if it does not fit.
void Truncate(std::vector<Letter>& letters, float width);

}  // namespace engine::ui::Typesetting
