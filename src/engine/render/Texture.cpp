/*
 * Holds pictures for drawing, along with a few built-in ones that are painted on first use and
 * then shared. A texture starts with its pixels or with a function that paints them later, and its
 * size is known either way. Pixels runs that function at most once, Edit raises the version, and
 * Uploaded drops the pixels of a texture whose version is still 0. The image and the paint
 * function are mutable so that this can happen through const access.
 */
#include "engine/render/Texture.h"

#include <stdexcept>
#include <utility>

#include "engine/math/Random.h"

namespace engine {
namespace {

constexpr int kNoiseSide = 512;

Image PaintSoftDisc() {
    constexpr int kSide = 64;
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // This is 1 minus the squared distance from the centre, where the rim is at distance
            // 1. Squaring it again for the alpha makes the edge fade out softly: halfway out it is
            // 0.75, which gives 0.56.
            const float inside = Clamp01(1.f - SqrLength((Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f));
            image.Set(x, y, kWhite.WithAlpha(inside * inside));
        }
    }
    return image;
}

/// Adds gradient noise with `cells` features along each side, wrapping at the edges.
void AddOctave(std::vector<float>& field, int cells, float weight, Random& random) {
    std::vector<Vec2> slopes(cells * cells);
    for (Vec2& slope : slopes) slope = Normalized(random.InsideUnitCircle());
    for (int y = 0; y < kNoiseSide; ++y) {
        for (int x = 0; x < kNoiseSide; ++x) {
            const Vec2 at = Vec2(x, y) * (float(cells) / kNoiseSide);
            const Int2 cell(at);
            // The eased weights are flat at both ends of a cell, so no creases show along the cell
            // borders.
            const Vec2 in = at - Vec2(cell), ease = in * in * (3.f - 2.f * in);
            const auto corner = [&](int dx, int dy) {
                // The mask wraps the last cell's neighbour round to the first, which makes the
                // picture tile. It works only if `cells` is a power of two: with 8, corner 8 & 7
                // is 0.
                return Dot(slopes[((cell.y + dy) & (cells - 1)) * cells + ((cell.x + dx) & (cells - 1))],
                           in - Vec2(dx, dy));
            };
            const float low = LerpUnclamped(corner(0, 0), corner(1, 0), ease.x);
            field[y * kNoiseSide + x] +=
                weight * LerpUnclamped(low, LerpUnclamped(corner(0, 1), corner(1, 1), ease.x), ease.y);
        }
    }
}

Image PaintNoise() {
    constexpr int kFurtherOn = 5;
    // The fixed seed gives the same noise on every run. All octaves draw from this one generator,
    // so adding or reordering one changes those after it.
    Random random(11);
    std::vector<float> billows(kNoiseSide * kNoiseSide, 0.5f), grain = billows;
    float weight = 0.42f;
    // Each octave doubles the detail and halves the strength, from 0.42 at 8 cells to about 0.026
    // at 128.
    for (int cells = 8; cells <= 128; cells *= 2, weight *= 0.5f) AddOctave(billows, cells, weight, random);
    for (int cells : {8, 32, 256}) AddOctave(grain, cells, 0.4f, random);

    Image image(kNoiseSide, kNoiseSide);
    for (std::size_t i = 0; i < billows.size(); ++i) {
        const std::size_t further = (i + kFurtherOn * (kNoiseSide + 1)) % billows.size();
        image.pixels[i] = ToPixel({billows[i], billows[further], grain[i]});
    }
    return image;
}

Image SizeOnly(Int2 size) {
    Image image;
    image.width = Clamp(size.x, 1, Image::kMaxSide);
    image.height = Clamp(size.y, 1, Image::kMaxSide);
    return image;
}

}  // namespace

const TexturePtr& Texture::White() {
    static const auto texture = std::make_shared<Texture>(Image(1, 1, kWhite), Sampling{.filter = Filter::Nearest});
    return texture;
}

const TexturePtr& Texture::SoftDisc() {
    static const auto texture = std::make_shared<Texture>(PaintSoftDisc(), Sampling{Wrap::Clamp, Filter::Linear});
    return texture;
}

const TexturePtr& Texture::Noise() {
    static const auto texture = std::make_shared<Texture>(PaintNoise());
    return texture;
}

Texture::Texture(Int2 size, std::function<Image()> paint, Sampling sampling)
    : image_(SizeOnly(size)), paint_(std::move(paint)), sampling_(sampling) {}

const Image& Texture::Pixels() const {
    if (!paint_) return image_;
    // The function is taken out before it is called, which frees whatever it captured and means it
    // is not tried again, even if it throws.
    Image painted = std::exchange(paint_, nullptr)();
    if (painted.width != image_.width || painted.height != image_.height)
        throw std::logic_error("a texture was painted at another size than it promised");
    image_ = std::move(painted);
    return image_;
}

Image& Texture::Edit() {
    // A pending painting has to happen first, or it would later replace what the caller changed.
    Pixels();
    // Pixels that were dropped leave an empty list beside a size of at least 1 by 1. Render
    // textures never have pixels, so they end here too.
    if (image_.pixels.size() != std::size_t(image_.width) * image_.height)
        throw std::logic_error("a texture whose pixels went to the graphics card cannot be edited");
    ++version_;
    return image_;
}

void Texture::Uploaded() const {
    // An edited texture keeps its pixels, since the next edit works on them.
    if (version_ != 0) return;
    image_.pixels.clear();
    image_.pixels.shrink_to_fit();
}

RenderTexture::RenderTexture(Int2 size, int depthBits)
    : Texture(SizeOnly(size), {Wrap::Clamp, Filter::Linear}), depthBits_(depthBits) {}

}  // namespace engine
