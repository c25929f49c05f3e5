/*
 * Converts colours between 0..1 channels, HSV, HTML text and linear light, and samples gradients.
 * Text that cannot be parsed gives an empty optional, and channels are clamped before they are
 * written as hex digits.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF},   {"red", 0xFF0000},    {"green", 0x008000},
    {"lime", 0x00FF00},  {"blue", 0x0000FF},    {"yellow", 0xFFFF00}, {"orange", 0xFFA500},
    {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF}, {"purple", 0x800080}, {"grey", 0x808080},
};

int Byte(float channel) {
    // Clamping keeps a channel of 1.2 at FF, within two digits. 0.5 gives 127.5, which rounds to
    // 128, written 80.
    return RoundToInt(Clamp01(channel) * 255.f);
}

float Decoded(float channel) {
    // The sRGB decoding curve: 0.5 becomes about 0.214.
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // The channels share one trapezoid, shifted round the hue circle. For hue 0 the sectors
        // are 5, 3 and 1, so red gets the full value and green and blue get value * (1 -
        // saturation).
        const float sector = Repeat(offset + hue * 6.f, 6.f);
        return value * (1.f - saturation * Clamp01(std::min(sector, 4.f - sector)));
    };
    return {channel(5.f), channel(3.f), channel(1.f), 1.f};
}

std::optional<Color> Color::FromHtml(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors)
        if (text == name) return Hex(rgb);
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    const std::size_t digits = text.size() > 4 ? 2 : 1;
    const std::size_t count = text.size() / digits;
    // "#12345" makes two pairs with a digit left over, and is refused.
    if (count * digits != text.size() || count < 3 || count > 4) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < count; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // from_chars stops at the first character that is no hex digit, so without the pointer
        // check "1G" would pass as 1.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = float(value) / (digits == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Vec3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    if (spread <= 0.f) return {0.f, 0.f, high};
    // Between magenta and red the sector is negative: (1, 0, 0.5) gives -0.5, which Repeat turns
    // into a hue of 0.917.
    const float sector = high == r ? (g - b) / spread : high == g ? 2.f + (b - r) / spread : 4.f + (r - g) / spread;
    return {Repeat(sector / 6.f, 1.f), spread / high, high};
}

std::string Color::ToHtmlRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", Byte(r), Byte(g), Byte(b));
}

std::string Color::ToHtmlRgba() const {
    return fmt::format("{}{:02X}", ToHtmlRgb(), Byte(a));
}

Vec4 Color::Linear() const {
    return {Decoded(r), Decoded(g), Decoded(b), a};
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    // The first key later than time. Of several keys at one time the last counts, which makes a
    // hard step, and the two keys blended below never share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    const Key& last = *(next - 1);
    return next == keys.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace engine
