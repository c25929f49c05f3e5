#pragma once

#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct TextStyle {
    Font font = Font::Regular;
    float size = 18;          ///< units to the em
    float lineHeight = 1.3f;  ///< ems
    float tracking = 0;       ///< extra ems between letters
    bool rich = true;         ///< obeys <b>, <color=#RRGGBB> and <size=24> or <size=80%>

    bool operator==(const TextStyle&) const = default;
};

/// What a text does when its rectangle is too narrow.
enum class Overflow { Wrap, Ellipsis, Shrink, Spill };

/// UTF-8 text.
class Text final : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);
    /// Without the markup.
    std::string PlainText() const;

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFont(Font font);
    void SetFontSize(float size);
    /// Turn it off for what the player typed.
    void SetRichText(bool rich);
    /// A point such as kCenter; kMiddleLeft to begin with.
    void SetAlignment(Vec2 alignment) { Change(alignment_, alignment); }
    Overflow GetOverflow() const { return overflow_; }
    void SetOverflow(Overflow overflow);
    void SetShadow(Color color, Vec2 offset = {0, -2});

    float ContentWidth() const override;
    float ContentHeight(float width) const override;

private:
    void Build(Shape& shape, Vec2 size, float scale) const override;
    void Remeasure();

    std::string text_;
    TextStyle style_;
    Vec2 alignment_ = kMiddleLeft;
    Overflow overflow_ = Overflow::Wrap;
    Color shadowColor_ = kClear;
    Vec2 shadowOffset_;
};

}  // namespace engine::ui
