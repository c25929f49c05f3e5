/*
 * Rasterises shapes into an array of colours by signed distance. Each shape method hands a
 * rectangle and a distance function to one loop, which limits the rectangle to the current clip,
 * turns the distance at each pixel centre into coverage and blends in the brush's colour. Text and
 * icons blend a ready-made coverage stencil instead. Mottling alters the pixels already there, so
 * it has to come after the paint it should affect.
 */
#include "art/paint/Painter.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace art {

using namespace engine;

namespace {

// Shrinking the box by the radius and subtracting the radius again rounds the corners. For a 10 by
// 10 box with radius 2, the middle of a side gives outside = (2, -3) or (-3, 2), so 2 + 0 - 2 = 0;
// the centre gives 0 - 3 - 2 = -5.
float BoxDistance(Vec2 point, Rect box, float cornerRadius) {
    const Vec2 outside = glm::abs(point - box.Center()) - box.Size() * 0.5f + cornerRadius;
    return Length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f) - cornerRadius;
}

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = SqrLength(along) > 0.f ? Dot(point - from, along) / SqrLength(along) : 0.f;
    return Distance(point, Lerp(from, to, t));
}

Rect Around(const std::vector<Vec2>& points, float margin) {
    Vec2 min = points.front(), max = min;
    for (Vec2 point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min - margin, max + margin);
}

/// -1..1, the same for the same lattice point and seed.
float LatticeValue(Int2 at, std::uint32_t seed) {
    std::uint32_t hash =
        std::uint32_t(at.x) * 0x9E3779B1u ^ std::uint32_t(at.y) * 0x85EBCA77u ^ (seed + 1u) * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    return float(hash >> 8) / float(1 << 23) - 1.f;
}

float TilingNoise(Vec2 point, Int2 period, std::uint32_t seed) {
    const Int2 cell(glm::floor(point));
    const Vec2 t = glm::smoothstep(Vec2(0.f), Vec2(1.f), point - Vec2(cell));
    // Adding the period keeps the remainder from going negative for cell -1, which occurs when an
    // area starts between pixels. Cell `period` wraps to 0, so opposite edges match.
    const auto corner = [&](int x, int y) { return LatticeValue((cell + Int2(x, y) + period) % period, seed); };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), t.x), Lerp(corner(0, 1), corner(1, 1), t.x), t.y);
}

}  // namespace

Brush Brush::Linear(Vec2 from, Color first, Vec2 to, Color last) {
    // Dividing by the squared length makes the dot product 0 at `from` and 1 at `to`. If they
    // coincide, the slope is zero and `first` fills everything.
    const Vec2 slope = (to - from) / std::max(SqrLength(to - from), 1e-6f);
    return Brush([=](Vec2 point) { return Lerp(first, last, Dot(point - from, slope)); });
}

Brush Brush::Radial(Vec2 center, float radius, Color inner, Color outer) {
    return Brush([=](Vec2 point) { return Lerp(inner, outer, InverseLerp(0.f, radius, Distance(point, center))); });
}

Painter::Painter(int width, int height, Color background)
    : width_(width),
      height_(height),
      clip_{{0, 0}, {width, height}},
      pixels_(std::size_t(width) * height, background) {}

void Painter::Clip(Rect area) {
    // Clipped() intersects with the current clip, so that is reset first; otherwise a new clip
    // could only shrink the old one.
    clip_ = {{0, 0}, {width_, height_}};
    clip_ = Clipped(area);
}

Painter::Span Painter::Clipped(Rect area) const {
    // Rounds outwards to take in partly covered pixels: 2.3 to 5.1 becomes 2 up to, but excluding,
    // 6. An area outside the clip leaves nothing to loop over.
    return {glm::max(Int2(glm::floor(area.Min())), clip_.min), glm::min(Int2(glm::ceil(area.Max())), clip_.max)};
}

void Painter::Blend(int x, int y, Color color, float coverage) {
    const float alpha = color.a * coverage;
    if (alpha <= 0.f) return;
    Color& pixel = pixels_[std::size_t(y) * width_ + x];
    const float total = alpha + pixel.a * (1.f - alpha);
    // The colours are not premultiplied, so the new one weighs alpha / total. Opaque red at half
    // coverage on a clear pixel gives total 0.5 and weight 1: pure red at half alpha. The early
    // return keeps the total above zero.
    pixel = LerpUnclamped(pixel, color, alpha / total).WithAlpha(total);
}

template <class DistanceAt>
void Painter::Cover(Rect bounds, DistanceAt distance, const Brush& brush) {
    const Span span = Clipped(bounds);
    for (int y = span.min.y; y < span.max.y; ++y) {
        for (int x = span.min.x; x < span.max.x; ++x) {
            const Vec2 center(float(x) + 0.5f, float(y) + 0.5f);
            // The edge is a ramp one pixel wide: distance -0.5 is full, 0 is half, 0.5 is none. A
            // straight edge on a whole coordinate therefore stays sharp.
            const float coverage = Clamp01(0.5f - distance(center));
            if (coverage > 0.f) Blend(x, y, brush.At(center), coverage);
        }
    }
}

void Painter::Shape(Rect bounds, const std::function<float(Vec2)>& distance, const Brush& brush) {
    Cover(bounds, distance, brush);
}

void Painter::Box(Rect area, const Brush& brush, float cornerRadius) {
    const float radius = std::min({cornerRadius, area.width * 0.5f, area.height * 0.5f});
    Cover(
        area, [&](Vec2 point) { return BoxDistance(point, area, radius); }, brush);
}

void Painter::Frame(Rect area, float thickness, const Brush& brush, float cornerRadius) {
    const float half = thickness * 0.5f;
    // Adding half moves the zero line to the middle of the border, so the band covers distances
    // from -thickness to 0.
    Cover(
        area, [&](Vec2 point) { return std::abs(BoxDistance(point, area, cornerRadius) + half) - half; }, brush);
}

void Painter::Disc(Vec2 center, float radius, const Brush& brush) {
    Cover(
        Around({center}, radius), [&](Vec2 point) { return Distance(point, center) - radius; }, brush);
}

void Painter::Ring(Vec2 center, float radius, float thickness, const Brush& brush) {
    const float half = thickness * 0.5f;
    Cover(
        Around({center}, radius + half), [&](Vec2 point) { return std::abs(Distance(point, center) - radius) - half; },
        brush);
}

void Painter::Line(Vec2 from, Vec2 to, float thickness, const Brush& brush) {
    Polyline({from, to}, thickness, brush);
}

void Painter::Polyline(const std::vector<Vec2>& points, float thickness, const Brush& brush) {
    if (points.size() < 2) return;
    const auto distance = [&](Vec2 point) {
        float nearest = kInfinity;
        // Taking the nearest segment merges them into one shape, so a translucent brush is not
        // blended twice at the joints.
        for (std::size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(point, points[i - 1], points[i]));
        return nearest - thickness * 0.5f;
    };
    Cover(Around(points, thickness * 0.5f), distance, brush);
}

void Painter::Polygon(const std::vector<Vec2>& corners, const Brush& brush) {
    if (corners.size() < 3) return;
    const auto distance = [&](Vec2 point) {
        float nearest = kInfinity;
        bool inside = false;
        Vec2 from = corners.back();
        for (Vec2 to : corners) {
            nearest = std::min(nearest, SegmentDistance(point, from, to));
            const bool straddles = (from.y > point.y) != (to.y > point.y);
            if (straddles && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
                inside = !inside;
            from = to;
        }
        return inside ? -nearest : nearest;
    };
    Cover(Around(corners, 0.f), distance, brush);
}

void Painter::Mottle(Rect area, float featureSize, float amount, std::uint32_t seed) {
    // Only a whole number of cells can tile, so the feature size is approximate: 100 pixels at 30
    // become 3 cells of about 33.
    const Int2 period = glm::max(Int2(glm::round(area.Size() / featureSize)), 1);
    const Span span = Clipped(area);
    for (int y = span.min.y; y < span.max.y; ++y) {
        for (int x = span.min.x; x < span.max.x; ++x) {
            // Measured from the area, not the clip, so clipping does not shift the pattern. With a
            // feature size of 1 and a whole-pixel area, the pixel's corner falls on a lattice
            // point; its centre would average four of them.
            const Vec2 at = (Vec2(x, y) - area.Min()) / area.Size() * Vec2(period);
            Color& pixel = pixels_[std::size_t(y) * width_ + x];
            pixel = pixel.Shaded(1.f + amount * TilingNoise(at, period, seed));
        }
    }
}

void Painter::Stamp(const ui::Coverage& stencil, Vec2 corner, Color color) {
    const Int2 origin(glm::round(corner));
    const Span span = Clipped({float(origin.x), float(origin.y), float(stencil.width), float(stencil.height)});
    for (int y = span.min.y; y < span.max.y; ++y)
        for (int x = span.min.x; x < span.max.x; ++x)
            Blend(x, y, color, stencil.At(x - origin.x, y - origin.y) / 255.f);
}

void Painter::Text(Rect area, std::string_view text, const TextStyle& style) {
    const auto rasterize = [&](float size) {
        return ui::RasterizeText(text, style.font, std::max(FloorToInt(size), 1), style.tracking);
    };
    ui::Coverage line = rasterize(style.size);
    // Rasterised afresh rather than scaled: size 32 that comes out 200 pixels wide in an area of
    // 100 is redone at 16. Rounding the size down errs on the narrow side.
    if (float(line.width) > area.width) line = rasterize(style.size * area.width / float(line.width));
    const float slackOnTheLeft = style.align == TextStyle::Align::Left    ? 0.f
                                 : style.align == TextStyle::Align::Right ? 1.f
                                                                          : 0.5f;
    Stamp(line, area.Min() + (area.Size() - Vec2(line.width, line.height)) * Vec2(slackOnTheLeft, 0.5f), style.color);
}

void Painter::Icon(Vec2 center, float size, std::string_view name, Color color) {
    Stamp(ui::RasterizeIcon(name, RoundToInt(size)), center - size * 0.5f, color);
}

Image Painter::ToImage() const {
    Image image(width_, height_);
    std::ranges::transform(pixels_, image.pixels.begin(), ToPixel);
    return image;
}

std::shared_ptr<Texture> Painter::ToTexture() const {
    return std::make_shared<Texture>(ToImage());
}

std::shared_ptr<Texture> PaintWhenDrawn(int width, int height, Color background, std::function<void(Painter&)> paint,
                                        Sampling sampling) {
    // `paint` is kept and runs later, so whatever it captures by reference must still be alive
    // then. Each run gets a fresh painter, so no pixels carry over.
    return std::make_shared<Texture>(
        Int2(width, height),
        [=, paint = std::move(paint)] {
            Painter painter(width, height, background);
            paint(painter);
            return painter.ToImage();
        },
        sampling);
}

}  // namespace art
