/*
 * Makes the geometry of panels, icons, textures and covers with a hole. Setters store a value and
 * mark the shape as out of date when it differs; the quads are made again when the shape is next
 * asked for. An image adds its shadow, body and outline in that order and finally cuts them all to
 * the filled part. A cutout instead follows another widget each frame and lays strips and corner
 * pieces around it.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/Box.h"
#include "engine/ui/Glyphs.h"
#include "engine/ui/Polygon.h"

namespace engine::ui {
namespace {

using Source = Shape::Source;

// Has to be odd: Cutout walks each corner two points at a time and must end exactly on its last
// one.
constexpr int kPointsPerCorner = 13;

void AddIcon(Shape& shape, Vec2 size, std::string_view name) {
    // The icon takes the largest square that fits. Its pen is put on a whole pixel: in 40 by 25
    // the side is 25, and the pen stands at x = 7 instead of 7.5.
    const float side = std::min(size.x, size.y);
    const Atlas::Tile tile = Atlas::Letter(Font::Icons, Glyphs::IconLetter(name), side);
    const Vec2 pen = glm::floor((size - side) / 2.f);
    shape.Add(Rect::Between(pen + tile.area.Min(), pen + tile.area.Max()), Source::Atlas, tile.uv);
}

/// A fan, with a fringe of one pixel that fades out to smooth the edge.
void AddRoundedTexture(Shape& shape, const Rect& area, const Rect& uv, float radius) {
    const auto corner = [&](Vec2 at, float alpha) {
        return Shape::Corner{at, uv.Min() + (at - area.Min()) / area.Size() * uv.Size(), kWhite.WithAlpha(alpha)};
    };
    // Both outlines have the same number of points, so that point i of one lies opposite point i
    // of the other and the fringe can join them.
    const auto outer = RoundedOutline(area, radius, kPointsPerCorner);
    const auto inner = RoundedOutline(Rect::Between(area.Min() + 1.f, area.Max() - 1.f), std::max(radius - 1.f, 0.f),
                                      kPointsPerCorner);
    const std::size_t count = outer.size();
    // Wraps around, because the last quads reach past the end of the outline.
    const auto solid = [&](std::size_t i) { return corner(inner[i % count], 1.f); };
    for (std::size_t i = 0; i < count; ++i) {
        // One quad from the centre covers two edges, so every second point starts one, while the
        // fringe needs a quad for each edge.
        if (i % 2 == 0)
            shape.quads.push_back(
                {{corner(area.Center(), 1.f), solid(i), solid(i + 1), solid(i + 2)}, Source::Texture});
        shape.quads.push_back(
            {{solid(i), corner(outer[i], 0.f), corner(outer[(i + 1) % count], 0.f), solid(i + 1)}, Source::Texture});
    }
}

void AddClipped(Shape& shape, const std::vector<Shape::Quad>& quads, std::initializer_list<HalfPlane> planes) {
    Polygon polygon;
    for (const Shape::Quad& quad : quads) {
        polygon.assign(std::begin(quad.corners), std::end(quad.corners));
        for (const HalfPlane& plane : planes) Clip(polygon, plane);
        // Cuts the clipped polygon into quads that share its first corner. Five corners give 0 1 2
        // 3 and 0 3 4 4, where the repeated corner makes a triangle. Fewer than three corners give
        // nothing.
        for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
            const Shape::Corner& last = polygon[std::min(i + 2, polygon.size() - 1)];
            shape.quads.push_back({{polygon[0], polygon[i], polygon[i + 1], last}, quad.source, quad.ownColor});
        }
    }
}

/// Between two angles, clockwise from the top.
void AddSector(Shape& shape, const std::vector<Shape::Quad>& quads, Vec2 centre, float from, float to) {
    // A point in that direction from the centre, 0 being up and 90 right; only the direction
    // counts, not the distance. The loop below takes a sector of 300 degrees in pieces of 120, 120
    // and 60.
    const auto toward = [&](float angle) {
        return centre + Vec2(std::sin(angle * kDegToRad), std::cos(angle * kDegToRad)) * 100.f;
    };
    // Two half planes can only cut out a convex sector.
    for (constexpr float kWidest = 120.f; from < to; from += kWidest)
        AddClipped(
            shape, quads,
            {HalfPlane::LeftOf(toward(from), centre), HalfPlane::LeftOf(centre, toward(std::min(to, from + kWidest)))});
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
    // Looked up only because it throws for an unknown name, before the old sprite is replaced.
    if (!sprite.icon.empty()) Glyphs::IconLetter(sprite.icon);
    Change(sprite_, std::move(sprite));
}

void Image::SetOutline(float width, Color color) {
    Change(outlineWidth_, width);
    Change(outlineColor_, color);
}

void Image::SetShadow(float blur, Color color, Vec2 offset) {
    Change(shadowBlur_, blur);
    Change(shadowColor_, color);
    Change(shadowOffset_, offset);
}

void Image::SetGradient(Color from, Color to, bool horizontal) {
    // A new gradient is enabled, even if the one before it was switched off.
    SetGradient({from, to, horizontal ? 90.f : 0.f});
}

void Image::SetGradient(const Gradient& gradient) {
    if (gradient_ == gradient) return;
    gradient_ = gradient;
    Reshape();
}

void Image::SetGradientEnabled(bool enabled) {
    // Without a gradient there is nothing to switch, and the call is not remembered for a later
    // one.
    if (!gradient_ || gradient_->enabled == enabled) return;
    gradient_->enabled = enabled;
    Reshape();
}

void Image::SetFill(Fill method, float startAngle, float sweep) {
    Change(fill_, method);
    Change(startAngle_, startAngle);
    Change(sweep_, sweep);
}

void Image::Build(Shape& shape, Vec2 size, float scale) const {
    // AddBody divides by the size.
    if (size.x <= 0.f || size.y <= 0.f) return;
    // The shadow has the form of a box, which would not fit the outline of an icon.
    if (shadowBlur_ > 0.f && sprite_.icon.empty()) {
        const Vec2 offset = glm::round(shadowOffset_ * scale);
        // The corners are at least as round as the blur is wide, whatever the radius of the panel.
        const Atlas::EdgeStyle soft{.radius = std::max(radius_, shadowBlur_) * scale, .blur = shadowBlur_ * scale};
        AddBox(shape, Rect::Between(offset, offset + size), soft, shadowColor_, true);
    }
    AddBody(shape, size, scale);
    if (outlineWidth_ > 0.f) {
        // At least one pixel, so that a thin line does not vanish at a small scale: 1 unit at 0.4
        // would round to 0.
        const Atlas::EdgeStyle line{radius_ * scale, std::max(std::round(outlineWidth_ * scale), 1.f)};
        AddBox(shape, Rect::Between({}, size), line, outlineColor_, true);
    }
    // A sweep below 360 cuts even a full image: with 270, full means three quarters of a turn.
    // This comes last, so the shadow and the outline are cut as well.
    if (fillAmount_ < 1.f || sweep_ < 360.f) ApplyFill(shape, size);
}

void Image::AddBody(Shape& shape, Vec2 size, float scale) const {
    // The gradient below colours only the quads added from here on and leaves the shadow alone.
    const std::size_t first = shape.quads.size();
    if (sprite_.texture) {
        AddTexture(shape, size, scale);
    } else if (sprite_) {
        AddIcon(shape, size, sprite_.icon);
    } else {
        // 0 asks for a solid panel, so a stroke that scales to less than a pixel is kept at one.
        const float stroke = stroke_ > 0.f ? std::max(stroke_ * scale, 1.f) : 0.f;
        AddBox(shape, Rect::Between({}, size), {radius_ * scale, stroke, softness_ * scale});
    }
    if (!gradient_ || !gradient_->enabled) return;
    // Along the direction of the angle, scaled so that the farthest corners of the rectangle get 0 and 1.
    const float radians = glm::radians(gradient_->angle);
    const Vec2 along(std::sin(radians), -std::cos(radians));
    // Corners lie at 0.5 from the centre on both axes, so this is the distance between the
    // farthest two along the direction. At 45 degrees it is 1.414, and the lower right corner gets
    // 0.5 + 0.707 / 1.414 = 1.
    const float reach = std::abs(along.x) + std::abs(along.y);
    for (Shape::Quad& quad : std::span(shape.quads).subspan(first)) {
        for (Shape::Corner& corner : quad.corners) {
            const Vec2 at = corner.position / size - Vec2(0.5f);
            const float t = Clamp01(0.5f + Dot(at, along) / reach);
            corner.color = corner.color * Lerp(gradient_->from, gradient_->to, t);
        }
    }
}

void Image::AddTexture(Shape& shape, Vec2 size, float scale) const {
    shape.texture = sprite_.texture;
    // At least 1, since the texture's size is a divisor below.
    const Vec2 texels = glm::max(sprite_.texture->Size(), 1);
    Rect area = Rect::Between({}, size);
    if (preserveAspect_) {
        // A texture of 200 by 100 in a square of 100 is shown as 100 by 50, with 25 pixels left
        // free above and below.
        const Vec2 fitted = texels * std::min(size.x / texels.x, size.y / texels.y);
        area = Rect::Between((size - fitted) / 2.f, (size + fitted) / 2.f);
    }
    // A rounded texture is drawn whole; the slices do not apply to it.
    if (radius_ > 0.f) return AddRoundedTexture(shape, area, uv_, radius_ * scale);

    const auto strips = [&](int axis, float before, float after) -> Strips {
        const float low = area.Min()[axis], high = area.Max()[axis], uvLow = uv_.Min()[axis], uvHigh = uv_.Max()[axis];
        // Borders that do not fit shrink together: two of 20 texels in 30 pixels at scale 1 get
        // 0.75, so 15 each and an empty middle. The lower limit of 1 avoids a division by zero
        // without borders.
        const float squeeze = std::min(scale, (high - low) / std::max(before + after, 1.f));
        const float a = low + before * squeeze, b = high - after * squeeze;
        const float uvA = uvLow + before / texels[axis], uvB = uvHigh - after / texels[axis];
        return {{{low, a, uvLow, uvA}, {a, b, uvA, uvB}, {b, high, uvB, uvHigh}}};
    };
    // Slices are stored as left, top, right, bottom, but the vertical axis starts at the bottom,
    // hence 3 before 1. Add drops the empty ones.
    ForEachSlice(strips(0, slices_[0], slices_[2]), strips(1, slices_[3], slices_[1]),
                 [&](const Rect& slice, const Rect& uv, bool) { shape.Add(slice, Source::Texture, uv); });
}

void Image::ApplyFill(Shape& shape, Vec2 size) const {
    // Takes all the quads out, so that an amount of 0 leaves the shape empty.
    const std::vector<Shape::Quad> whole = std::exchange(shape.quads, {});
    if (fillAmount_ == 0.f) return;
    const Vec2 filled = size * fillAmount_, rest = size - filled;
    const float turn = sweep_ * fillAmount_;
    switch (fill_) {
        // Each plane is a point on the cut and the direction of the side that stays. A quarter of
        // 200 pixels keeps x below 50 from the left, and above 150 from the right.
        case Fill::FromLeft: return AddClipped(shape, whole, {{filled, {-1, 0}}});
        case Fill::FromRight: return AddClipped(shape, whole, {{rest, {1, 0}}});
        case Fill::FromBottom: return AddClipped(shape, whole, {{filled, {0, -1}}});
        case Fill::FromTop: return AddClipped(shape, whole, {{rest, {0, 1}}});
        case Fill::Clockwise: return AddSector(shape, whole, size / 2.f, startAngle_, startAngle_ + turn);
        // Grows backwards from the start angle: a quarter of a full sweep from 0 is -90 to 0,
        // where clockwise covers 0 to 90.
        case Fill::Anticlockwise: return AddSector(shape, whole, size / 2.f, startAngle_ - turn, startAngle_);
    }
}

bool Cutout::Contains(Vec2 localPoint) const {
    // The hole counts as a full rectangle here, including the rounded corners that Build covers.
    return Graphic::Contains(localPoint) && !gap_.Contains(localPoint);
}

void Cutout::LateUpdate() {
    // Stays empty without a hole or while its object is inactive, and then the whole rectangle is
    // covered.
    Rect gap;
    if (hole && hole->object().ActiveInHierarchy()) {
        const Rect onScreen = hole->ScreenRect();
        gap = Rect::Between(rect().ScreenToLocal(onScreen.Min()), rect().ScreenToLocal(onScreen.Max()));
    }
    Change(gap_, gap);
}

void Cutout::Build(Shape& shape, Vec2 size, float scale) const {
    const Vec2 origin = rect().SettledRect().Min();
    // Clamped, so that a hole partly or wholly outside does not push the strips beyond this
    // rectangle.
    const auto toPixels = [&](Vec2 local) { return glm::clamp(glm::round((local - origin) * scale), Vec2(), size); };
    const Vec2 low = toPixels(gap_.Min()), high = toPixels(gap_.Max());
    // The strips below and above take the full width, those at the sides only the height of the
    // gap. They meet without overlapping, since a transparent colour would show twice where they
    // did.
    shape.Add(Rect::Between({}, {size.x, low.y}));
    shape.Add(Rect::Between({0.f, high.y}, size));
    shape.Add(Rect::Between({0.f, low.y}, {low.x, high.y}));
    shape.Add(Rect::Between({high.x, low.y}, {size.x, high.y}));

    const auto outline = RoundedOutline(Rect::Between(low, high), cornerRadius * scale, kPointsPerCorner);
    // In the order in which the outline visits its corners, starting at the upper right.
    const Vec2 tips[] = {high, {low.x, high.y}, low, {high.x, low.y}};
    for (std::size_t i = 0; i + 2 < outline.size(); ++i) {
        const std::size_t step = i % kPointsPerCorner;
        // Fills the space between the gap's square corner and the arc with six quads, from steps
        // 0, 2 up to 10. The second condition stops a quad from reaching into the next corner. The
        // arc is taken backwards, because seen from the tip that is anticlockwise.
        if (step % 2 == 0 && step + 2 < kPointsPerCorner)
            shape.quads.push_back({{{tips[i / kPointsPerCorner]}, {outline[i + 2]}, {outline[i + 1]}, {outline[i]}}});
    }
}

}  // namespace engine::ui
