#pragma once

#include <string>

#include "engine/ui/Font.h"

/// Inside the UI layer: the fonts' letters. Safe on any thread.
namespace engine::ui::Glyphs {

inline constexpr float kCapHeight = 0.727f;  ///< ems

struct Bitmap {
    Coverage coverage;
    Int2 offset;  ///< from the pen to the lower left corner
};

/// Invalid bytes become the replacement character.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

/// In ems.
float Advance(Font font, char32_t letter);
/// Ems to add to the advance of `left` when `right` follows it.
float Kerning(Font font, char32_t left, char32_t right);
/// `shift` moves it right by a fraction of a pixel.
Bitmap Render(Font font, char32_t letter, float pixelSize, float shift = 0.f);
/// Throws std::invalid_argument for an unknown name.
char32_t IconLetter(std::string_view name);

}  // namespace engine::ui::Glyphs
