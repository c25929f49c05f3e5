#pragma once

#include "engine/math/Color.h"

namespace content {

/// What a button or badge is for.
enum class Look {
    Primary,  ///< the one thing to do on a screen, in the accent colour
    Secondary,
    Quiet,  ///< no plate until the pointer is over it
    Positive,
    Danger,
    Glass,  ///< dark and translucent, over the world
};

enum class Type {
    Display,   ///< 52: a payout, a speed
    Title,     ///< 30: a screen's name
    Heading,   ///< 22
    Strong,    ///< 18, semi-bold
    Body,      ///< 18
    Caption,   ///< 16, muted
    Overline,  ///< 16, muted and spaced: for a section's name in capitals
};

enum class Backdrop { Card, Page };

/// The colours of assets/theme.json.
struct Palette {
    engine::Color accent, onAccent;
    engine::Color text, muted;
    engine::Color positive, danger, info;
    engine::Color page;  ///< behind a full screen
    engine::Color card;
    engine::Color raised;  ///< a row or tile on a card or page
    engine::Color sunken;  ///< a track or field
    engine::Color glass;   ///< a plate over the world
    engine::Color line;
    engine::Color scrim;  ///< behind a modal
};

const Palette& Colors();

/// Reads the theme, once, so that a bad one stops start-up. The builders see to it themselves.
void RegisterTheme();

// Canvas units. The canvas is at least 1280 x 720; keep to multiples of 8.
inline constexpr float kGap = 16.f;
inline constexpr float kMargin = 24.f;
inline constexpr float kTouchSize = 56.f;
inline constexpr float kTopBarHeight = 80.f;

}  // namespace content
