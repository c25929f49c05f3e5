/*
 * Turns a string and a style into letters, lines and finally atlas rectangles. Measuring and
 * building both parse and break the text anew with the same rules, so the size asked of the layout
 * matches what is drawn. Setters that affect the size go through Remeasure, and only when the
 * value really changes.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Atlas.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/Typesetting.h"

namespace engine::ui {
namespace {

using Typesetting::Line;

// Needs at least one line, as std::ranges::max does not accept an empty range.
float Widest(const std::vector<Line>& lines) {
    return std::ranges::max(lines, {}, &Line::width).width;
}

float Height(const std::vector<Line>& lines, const TextStyle& style) {
    float height = 0.f;
    for (const Line& line : lines) height += line.size * style.lineHeight;
    return height;
}

/// `pen` is on the baseline, in pixels. With `paint`, every letter takes that colour.
void AddLine(Shape& shape, const Line& line, Vec2 pen, float scale, std::optional<Color> paint) {
    for (const Typesetting::Letter& letter : line.letters) {
        // Spaces and control characters draw nothing but still move the pen.
        if (letter.code > U' ') {
            // Letters sit on whole pixels, and the horizontal remainder goes to the atlas: a pen
            // at 10.3 gives 10 and 0.3.
            const Vec2 whole{std::floor(pen.x), std::round(pen.y)};
            const Atlas::Tile tile = Atlas::Letter(letter.font, letter.code, letter.size * scale, pen.x - whole.x);
            const std::optional<Color> color = paint ? paint : letter.color;
            shape.Add(Rect::Between(whole + tile.area.Min(), whole + tile.area.Max()), Shape::Source::Atlas, tile.uv,
                      color.value_or(kWhite), color.has_value());
        }
        pen.x += letter.advance * scale;
    }
}

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Remeasure();
}

std::string Text::PlainText() const {
    std::u32string plain;
    for (const Typesetting::Letter& letter : Typesetting::Parse(text_, style_)) plain += letter.code;
    return Glyphs::Encode(plain);
}

void Text::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) Remeasure();
}

void Text::SetFont(Font font) {
    if (std::exchange(style_.font, font) != font) Remeasure();
}

void Text::SetFontSize(float size) {
    if (std::exchange(style_.size, size) != size) Remeasure();
}

void Text::SetRichText(bool rich) {
    if (std::exchange(style_.rich, rich) != rich) Remeasure();
}

void Text::SetOverflow(Overflow overflow) {
    if (std::exchange(overflow_, overflow) != overflow) Remeasure();
}

void Text::SetShadow(Color color, Vec2 offset) {
    // Neither value affects the measurements, so the layout is left alone.
    Change(shadowColor_, color);
    Change(shadowOffset_, offset);
}

void Text::Remeasure() {
    Reshape();
    // A rectangle of given size does not depend on the text, so only a fitting one needs a new
    // layout.
    if (rect().FitsWidth() || rect().FitsHeight()) rect().Invalidate();
}

float Text::ContentWidth() const {
    return Widest(Typesetting::Break(Typesetting::Parse(text_, style_), kInfinity, style_.size));
}

float Text::ContentHeight(float width) const {
    // This mode always has one line, so its height needs no parsing.
    if (overflow_ == Overflow::Ellipsis) return style_.size * style_.lineHeight;
    const auto letters = Typesetting::Parse(text_, style_);
    return Height(Typesetting::Break(letters, overflow_ == Overflow::Wrap ? width : kInfinity, style_.size), style_);
}

void Text::Build(Shape& shape, Vec2 size, float scale) const {
    // The settled width is in canvas units, like the letters, while `size` is compared with
    // lengths multiplied by `scale`.
    const float width = rect().SettledRect().width;
    auto letters = Typesetting::Parse(text_, style_);
    if (overflow_ == Overflow::Ellipsis) Typesetting::Truncate(letters, width);
    const auto lines = Typesetting::Break(letters, overflow_ == Overflow::Wrap ? width : kInfinity, style_.size);
    // A widest line of 300 in a width of 200 scales by two thirds. The half unit of slack keeps
    // rounding from shrinking text that fits.
    if (overflow_ == Overflow::Shrink && Widest(lines) > width + 0.5f) scale *= width / Widest(lines);

    const auto addLines = [&](Vec2 offset, std::optional<Color> paint) {
        // Alignment 1 starts at the top edge, 0 rests the last line on the bottom. With a size of
        // 100, scaled lines of 40 and alignment 0.5, top is 100 - 60 * 0.5 = 70.
        float top = size.y - (size.y - Height(lines, style_) * scale) * (1.f - alignment_.y);
        for (const Line& line : lines) {
            const float em = line.size * scale;
            // This baseline leaves equal room above and below the capitals within the line.
            const Vec2 pen{(size.x - line.width * scale) * alignment_.x,
                           top - em * (style_.lineHeight + Glyphs::kCapHeight) / 2.f};
            AddLine(shape, line, pen + offset, scale, paint);
            top -= em * style_.lineHeight;
        }
    };
    // Comes first so that the letters cover it. The offset is rounded to whole pixels, which gives
    // the shadow the same subpixel position as the text.
    if (shadowColor_.a > 0.f) addLines(glm::round(shadowOffset_ * scale), shadowColor_);
    addLines({}, {});
}

}  // namespace engine::ui
