#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace art {

/// The colour a shape is filled with at each point. Converts from a plain colour.
class Brush {
public:
    Brush(engine::Color color) : color_(color) {}
    explicit Brush(std::function<engine::Color(engine::Vec2)> colorAt) : colorAt_(std::move(colorAt)) {}

    static Brush Linear(engine::Vec2 from, engine::Color first, engine::Vec2 to, engine::Color last);
    static Brush Radial(engine::Vec2 center, float radius, engine::Color inner, engine::Color outer);

    engine::Color At(engine::Vec2 point) const { return colorAt_ ? colorAt_(point) : color_; }

private:
    engine::Color color_;
    std::function<engine::Color(engine::Vec2)> colorAt_;
};

struct TextStyle {
    enum class Align { Left, Center, Right };

    float size = 32.f;  ///< pixels to the em
    engine::Color color = engine::kWhite;
    engine::ui::Font font = engine::ui::Font::Bold;
    Align align = Align::Center;
    float tracking = 0.f;  ///< ems added between letters
};

/// Paints anti-aliased shapes and text for generated textures, blending each over what is there.
/// Coordinates are pixels from the bottom left, so that a point divided by the size is its texture coordinate.
class Painter {
public:
    Painter(int width, int height, engine::Color background = engine::kClear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    engine::Rect Area() const { return {0, 0, float(width_), float(height_)}; }
    engine::Color Pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }

    /// Keeps all painting inside the rectangle, such as one cell of an atlas. Clip(Area()) lifts the limit.
    void Clip(engine::Rect area);

    void Fill(const Brush& brush) { Box(Area(), brush); }
    void Box(engine::Rect area, const Brush& brush, float cornerRadius = 0.f);
    /// A border that lies inside the rectangle.
    void Frame(engine::Rect area, float thickness, const Brush& brush, float cornerRadius = 0.f);
    void Disc(engine::Vec2 center, float radius, const Brush& brush);
    void Ring(engine::Vec2 center, float radius, float thickness, const Brush& brush);
    /// With round ends.
    void Line(engine::Vec2 from, engine::Vec2 to, float thickness, const Brush& brush);
    void Polyline(const std::vector<engine::Vec2>& points, float thickness, const Brush& brush);
    /// Convex or not, in either winding.
    void Polygon(const std::vector<engine::Vec2>& corners, const Brush& brush);
    /// Any shape inside `bounds`, by its signed distance in pixels (negative inside).
    void Shape(engine::Rect bounds, const std::function<float(engine::Vec2)>& distance, const Brush& brush);

    /// Varies the brightness by up to `amount` either way, in blotches of about `featureSize` pixels. Tiles over
    /// `area`.
    void Mottle(engine::Rect area, float featureSize, float amount, std::uint32_t seed = 0);
    /// The same from pixel to pixel.
    void Grain(engine::Rect area, float amount, std::uint32_t seed = 0) { Mottle(area, 1.f, amount, seed); }

    /// One line of UTF-8 with its capitals centred on the height of `area`, shrunk if it is too wide for it.
    void Text(engine::Rect area, std::string_view text, const TextStyle& style);
    /// A symbol of the icon font, by its name.
    void Icon(engine::Vec2 center, float size, std::string_view name, engine::Color color);

    engine::Image ToImage() const;
    /// Smooth, with mipmaps, repeating.
    std::shared_ptr<engine::Texture> ToTexture() const;

private:
    struct Span {
        engine::Int2 min, max;  ///< `max` is excluded
    };

    Span Clipped(engine::Rect area) const;
    void Blend(int x, int y, engine::Color color, float coverage);
    void Stamp(const engine::ui::Coverage& stencil, engine::Vec2 corner, engine::Color color);
    template <class Distance>
    void Cover(engine::Rect bounds, Distance distance, const Brush& brush);

    int width_, height_;
    Span clip_;
    std::vector<engine::Color> pixels_;
};

/// A texture that is painted when it is first drawn, by `paint` on a painter of this size and background: until then it
/// keeps no pixels. `paint` must give the same picture whenever it runs.
std::shared_ptr<engine::Texture> PaintWhenDrawn(int width, int height, engine::Color background,
                                                std::function<void(Painter&)> paint, engine::Sampling sampling = {});

}  // namespace art
