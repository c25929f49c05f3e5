#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// sRGB with straight alpha.
using Pixel = glm::u8vec4;
Pixel ToPixel(Color color);
Color ToColor(Pixel pixel);

/// A picture in memory. Row 0 is the bottom one, like v = 0 and the screen's y = 0.
struct Image {
    static constexpr int kMaxSide = 8192;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Color fill = kClear);

    /// PNG or JPEG. Nothing for anything else, for damaged data, or for a side above kMaxSide.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> EncodePng() const;
    [[nodiscard]] bool SavePng(const std::string& path) const;
    /// Each pixel is the average of those it covers, weighed by how much of each; the size is clamped to this one's.
    /// Pictures stacked one above another stay apart as long as each shrinks to a whole number of rows.
    Image Shrunk(int toWidth, int toHeight) const;

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    Color Get(int x, int y) const { return ToColor(At(x, y)); }
    void Set(int x, int y, Color color) { At(x, y) = ToPixel(color); }
};

}  // namespace engine
