/*
 * Turns marked-up text into letters that carry their own font, size, colour and advance, and then
 * cuts them into lines. Parse resolves the tags and kerns, so Break and Truncate only add up
 * advances. Both of those find the cut through Fitting. The lines from Break are views into the
 * caller's letters, which must outlive them unchanged.
 */
#include "engine/ui/Typesetting.h"

#include <charconv>

#include "engine/ui/Glyphs.h"

namespace engine::ui::Typesetting {
namespace {

/// So that a text fits the width that was measured for it, whatever the rounding on the way.
constexpr float kTolerance = 0.05f;

/// The tags that are open.
class Markup {
public:
    explicit Markup(const TextStyle& style) : style_(style) {}

    /// `tag` is what stands between the brackets. False when it is none of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++bold_, true;
        // Bold is a depth, so nested tags need as many closings; a stray closing stops at zero.
        if (tag == "/b") return bold_ = std::max(bold_ - 1, 0), true;
        if (tag == "/color") return Close(colors_);
        if (tag == "/size") return Close(sizes_);
        if (tag.starts_with("color=")) return Open(colors_, Color::FromHtml(Argument(tag)));
        if (tag.starts_with("size=")) return Open(sizes_, ParseSize(Argument(tag)));
        return false;
    }

    Letter Make(char32_t code) const {
        // The larger of the two enum values wins, so a style font that ranks above Bold keeps its
        // place.
        Letter letter{code, bold_ > 0 ? std::max(style_.font, Font::Bold) : style_.font,
                      sizes_.empty() ? style_.size : sizes_.back()};
        if (!colors_.empty()) letter.color = colors_.back();
        // Control characters, line ends among them, keep an advance of zero.
        if (code >= U' ') letter.advance = (Glyphs::Advance(letter.font, code) + style_.tracking) * letter.size;
        return letter;
    }

private:
    static std::string_view Argument(std::string_view tag) {
        tag.remove_prefix(tag.find('=') + 1);
        return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
    }

    std::optional<float> ParseSize(std::string_view text) const {
        constexpr float kLargest = 400.f;
        float value = 0.f;
        std::from_chars(text.data(), text.data() + text.size(), value);
        // A failed parse leaves the zero, which is refused here along with negatives and NaN, and
        // the tag then stays as text.
        if (!(value > 0.f)) return {};
        // A percentage is of the style's size, not of the enclosing tag's: 80% of 18 gives 14.4.
        return std::min(text.ends_with('%') ? style_.size * value / 100.f : value, kLargest);
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing open is still swallowed, not shown.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    const TextStyle& style_;
    int bold_ = 0;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

void Kern(std::vector<Letter>& letters) {
    for (std::size_t i = 1; i < letters.size(); ++i) {
        Letter& left = letters[i - 1];
        const Letter& right = letters[i];
        // The pair's correction goes into the left letter's advance, so widths include it without
        // further work. Spaces, control characters and font changes are left unkerned.
        if (left.font == right.font && left.code > U' ' && right.code > U' ')
            left.advance += Glyphs::Kerning(left.font, left.code, right.code) * left.size;
    }
}

Line Measured(std::span<const Letter> letters, float emptyLineSize) {
    Line line{letters, 0.f, letters.empty() ? emptyLineSize : 0.f};
    for (const Letter& letter : letters) {
        line.width += letter.advance;
        line.size = std::max(line.size, letter.size);
    }
    return line;
}

/// How many letters of the first line fit, which is one at least unless the line is empty.
std::size_t Fitting(std::span<const Letter> letters, float width) {
    std::size_t count = 0;
    // With three letters of 10 and a width of 25, the remainder runs 15, 5, -5, so two fit. The
    // count > 0 test lets a too wide first letter through, which keeps Break moving forward.
    for (; count < letters.size() && letters[count].code != U'\n'; ++count) {
        width -= letters[count].advance;
        if (width < -kTolerance && count > 0) break;
    }
    return count;
}

}  // namespace

std::vector<Letter> Parse(std::string_view text, const TextStyle& style) {
    const std::u32string codes = Glyphs::Decode(text);
    Markup markup(style);
    std::vector<Letter> letters;
    letters.reserve(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::size_t close = style.rich && codes[i] == U'<' ? codes.find(U'>', i) : codes.npos;
        // When the tag is refused only the '<' becomes a letter and the scan goes on right behind
        // it, so "<<b>" shows one '<' and still turns bold on.
        if (close != codes.npos && markup.Apply(Glyphs::Encode(codes.substr(i + 1, close - i - 1)))) {
            i = close;
        } else {
            letters.push_back(markup.Make(codes[i]));
        }
    }
    // Has to wait until the tags are gone, so that letters on either side of one count as
    // neighbours.
    Kern(letters);
    return letters;
}

std::vector<Line> Break(std::span<const Letter> letters, float width, float emptyLineSize) {
    const auto isGap = [&](std::size_t i) { return letters[i].code == U' ' || letters[i].code == U'\n'; };
    std::vector<Line> lines;
    for (;;) {
        std::size_t count = Fitting(letters, width);
        if (count < letters.size()) {
            // Backs up to the last gap that fits. For "ab cd" with room for four letters, count
            // goes from 4 to 2 and the lines are "ab" and "cd". Without a gap the word is cut at
            // count.
            std::size_t gap = count;
            while (gap > 0 && !isGap(gap)) --gap;
            if (gap > 0) count = gap;
        }
        lines.push_back(Measured(letters.first(count), emptyLineSize));
        if (count == letters.size()) return lines;
        // The one space or line end at the break belongs to neither line. A line end at the very
        // end of the text thus leaves an empty last line.
        letters = letters.subspan(isGap(count) ? count + 1 : count);
    }
}

void Truncate(std::vector<Letter>& letters, float width) {
    // Fitting stops at a line end too, so text with several lines is cut at the first one even
    // when it is narrow enough.
    if (Fitting(letters, width) == letters.size()) return;
    // The ellipsis takes the first letter's font, size and colour. There is a first letter, since
    // empty text has returned above.
    Letter ellipsis = letters.front();
    ellipsis.code = U'…';
    ellipsis.advance = Glyphs::Advance(ellipsis.font, ellipsis.code) * ellipsis.size;
    letters.resize(Fitting(letters, width - ellipsis.advance));
    letters.push_back(ellipsis);
}

}  // namespace engine::ui::Typesetting
