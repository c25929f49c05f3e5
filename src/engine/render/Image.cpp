/*
 * Converts pictures between PNG or JPEG data and an array of 8-bit RGBA pixels whose first row is
 * the bottom one, and scales them down. Decoding checks the size that the header declares, lets
 * SDL_image unpack the data, converts it to RGBA32 and copies it row by row in reverse, since SDL
 * surfaces start at the top. Encoding makes the same copy the other way and gathers the PNG in
 * memory, from where it can be written to disk. Shrinking works out the weights for columns and
 * rows once, then sums the weighted pixels.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

using Bytes = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint32_t BigEndian(Bytes bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

/// The longer side that a JPEG's frame header declares; 0 without one.
std::uint32_t JpegSide(Bytes bytes) {
    // Starts behind the two-byte start marker and hops from segment to segment. The length field
    // counts its own two bytes but not the marker, so a segment at 2 with length 16 leads to 20. A
    // second 0xff is padding and moves on by one byte. The bound of 9 keeps the height at +5 and
    // the width at +7 inside the data.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xff;) {
        const int marker = bytes[at + 1];
        // 0xc0 to 0xcf are frame headers except these three, which carry other data, such as the
        // Huffman tables of 0xc4.
        const bool frame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return 0;
}

/// Read from the header, so that a few bytes cannot make the decoder allocate gigabytes. 0 for other formats.
std::uint32_t DeclaredSide(Bytes bytes) {
    constexpr std::uint32_t kPngMagic = 0x89504e47, kJpegMagic = 0xffd8;
    // A PNG's width and height end at byte 24, so the reads below need no further check.
    if (bytes.size() < 24) return 0;
    if (BigEndian(bytes, 0, 4) == kPngMagic) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    return BigEndian(bytes, 0, 2) == kJpegMagic ? JpegSide(bytes) : 0;
}

// Steps by the pitch, since SDL may pad its rows. In a surface 4 rows high, y = 0 gives row 3.
std::uint8_t* RowFromBottom(SDL_Surface& surface, int y) {
    return static_cast<std::uint8_t*>(surface.pixels) + std::size_t(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

Pixel ToPixel(Color color) {
    // Rounds to the nearest step: 0.5 becomes 128. NaN fails the comparison and becomes 0, and the
    // clamp keeps the conversion in the byte's range.
    const auto byte = [](float value) { return std::uint8_t(value > 0.f ? std::min(value, 1.f) * 255.f + 0.5f : 0.f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color ToColor(Pixel pixel) {
    return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
}

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(std::size_t(width) * height, ToPixel(fill)) {}

namespace {

struct Tap {
    int from;
    float weight;
};

/// For each pixel of the smaller side, the larger side's pixels that it covers and by how much.
std::vector<std::vector<Tap>> TapsOf(int from, int to) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
    const double scale = double(from) / to;
    // From 3 to 2, each pixel spans 1.5: the first takes 2/3 of pixel 0 and 1/3 of pixel 1, the
    // second 1/3 of pixel 1 and 2/3 of pixel 2. The weights of a pixel add up to 1.
    for (int i = 0; i < to; ++i) {
        const double begin = i * scale, end = (i + 1) * scale;
        for (int j = int(begin); j < from && j < end; ++j) {
            const double covered = std::min<double>(j + 1, end) - std::max<double>(j, begin);
            // Drops slivers that come from rounding, so that a whole-number ratio does not mix in
            // a neighbour.
            if (covered > 1e-6) taps[std::size_t(i)].push_back({j, float(covered / scale)});
        }
    }
    return taps;
}

}  // namespace

Image Image::Shrunk(int toWidth, int toHeight) const {
    // The inner max keeps the clamp's upper bound from falling below 1 for an empty picture, which
    // comes out as a single pixel of the default fill.
    toWidth = std::clamp(toWidth, 1, std::max(width, 1));
    toHeight = std::clamp(toHeight, 1, std::max(height, 1));
    if (toWidth == width && toHeight == height) return *this;
    Image shrunk(toWidth, toHeight);
    if (pixels.empty()) return shrunk;
    const auto across = TapsOf(width, toWidth), down = TapsOf(height, toHeight);
    std::vector<Color> row(static_cast<std::size_t>(toWidth));
    for (int y = 0; y < toHeight; ++y) {
        // The row is summed in floats over all its source rows and rounded to bytes once, at the
        // end.
        std::ranges::fill(row, Color{0, 0, 0, 0});
        for (const Tap& v : down[std::size_t(y)]) {
            for (int x = 0; x < toWidth; ++x) {
                Color sum{0, 0, 0, 0};
                for (const Tap& u : across[std::size_t(x)]) sum = sum + Get(u.from, v.from) * u.weight;
                row[std::size_t(x)] = row[std::size_t(x)] + sum * v.weight;
            }
        }
        for (int x = 0; x < toWidth; ++x) shrunk.Set(x, y, row[std::size_t(x)]);
    }
    return shrunk;
}

std::optional<Image> Image::Decode(Bytes bytes) {
    const std::uint32_t side = DeclaredSide(bytes);
    if (side == 0 || side > kMaxSide) return std::nullopt;
    // The 1 has SDL_image close the stream, also when loading fails.
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    // RGBA32 means the byte order r, g, b, a on any processor, which lets whole rows be copied as
    // Pixel.
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(&image.At(0, y).r, RowFromBottom(*rgba, y), image.width * sizeof(Pixel));
    return image;
}

std::vector<std::uint8_t> Image::EncodePng() const {
    if (pixels.empty()) return {};
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) return {};
    for (int y = 0; y < height; ++y)
        std::memcpy(RowFromBottom(*surface, y), &pixels[std::size_t(y) * width], width * sizeof(Pixel));

    std::vector<std::uint8_t> png;
    SDL_RWops sink{};
    // The write callback is a plain function pointer and cannot capture, so the vector travels in
    // the stream's user data.
    sink.hidden.unknown.data1 = &png;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), first, first + size * count);
        return count;
    };
    // The 0 leaves the stream open, since it lives on the stack. A failed save drops what was
    // written so far, so an empty result means failure.
    if (IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) png.clear();
    return png;
}

bool Image::SavePng(const std::string& path) const {
    const std::vector<std::uint8_t> png = EncodePng();
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the result.
    file.close();
    return file.good();
}

}  // namespace engine
