#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A colour as it is written and seen (sRGB), 0..1 a channel, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        return {float(rgb >> 16 & 255) / 255.f, float(rgb >> 8 & 255) / 255.f, float(rgb & 255) / 255.f, alpha};
    }
    /// Hue, saturation and value are all 0..1.
    static Color FromHsv(float hue, float saturation, float value);
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour name.
    static std::optional<Color> FromHtml(std::string_view text);

    Vec3 ToHsv() const;
    /// Upper-case digits without the "#".
    std::string ToHtmlRgb() const;
    std::string ToHtmlRgba() const;
    /// The light that this colour stands for, to compute with.
    Vec4 Linear() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color x, float f) {
    return {x.r * f, x.g * f, x.b * f, x.a * f};
}
constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return x * (1.f - t) + y * t;
}
constexpr Color Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, Clamp01(t));
}

/// Colours blended linearly between keys, and held outside them. White without keys.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;  ///< in order of time

    Color Evaluate(float time) const;
};

}  // namespace engine
