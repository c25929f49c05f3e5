/*
 * Walks the stage's flat list of nodes depth first and turns the visible graphics into clipped
 * triangles, grouped into batches. Paint does nothing while the stage's revision stands still.
 * Otherwise PaintNode carries alpha, mask planes and the visible window down the tree, PaintShape
 * places and cuts each quad, and Emit appends the result to the shared lists. The mask planes form
 * a stack whose valid length travels with the inherited state, and one scratch polygon is reused
 * for quad after quad.
 */
#include "engine/ui/Painter.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// One step of an 8-bit channel; anything fainter is skipped.
constexpr float kInvisible = 1.f / 255.f;
constexpr float kDisabledAlpha = 0.4f;
/// Pixels. A plain quad as large as this is worth a batch of its own, because sampling is most of what software pays.
constexpr float kLargeArea = 50'000.f;
constexpr int kMaskPointsPerCorner = 12;
constexpr float kRingGap = 2.f, kRingWidth = 3.f, kRingRadius = 12.f;  ///< units

/// From a shape's pixels to the screen's.
struct Placement {
    Vec2 origin, x, y;

    Placement(const RectTransform& rect, float scale) {
        const Mat4& world = rect.transform().LocalToWorld();
        origin = MultiplyPoint(world, {rect.SettledRect().Min(), 0.f});
        // Shapes are built in pixels but the matrix takes units, so the scale is divided out: at
        // scale 2, a world axis of (2, 0) becomes (1, 0).
        x = Vec2(world[0]) / scale;
        y = Vec2(world[1]) / scale;
        // What is neither turned nor scaled lands on whole pixels, and so stays sharp.
        if (SqrLength(x - Vec2(1, 0)) + SqrLength(y - Vec2(0, 1)) < 1e-8f) origin = glm::floor(origin + 0.501f);
    }
    Vec2 operator()(Vec2 pixel) const { return origin + x * pixel.x + y * pixel.y; }
};

Pixel Packed(Color color) {
    // Adding a half before the fraction is dropped rounds to the nearest byte: 0.5 becomes 127.5 +
    // 0.5 = 128.
    return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f;
}

/// Whether an opaque polygon covers the whole screen, so that what lies below it need not be drawn.
bool HidesEverything(const Polygon& polygon, const Rect& bounds) {
    const Vec2 screen = Screen::Size();
    if (polygon.size() != 4 || bounds.width < screen.x) return false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The polygon is convex, so it covers the screen when each screen corner lies on the inner
        // side of each edge. One wound clockwise fails the test and merely hides nothing.
        const HalfPlane inside = HalfPlane::LeftOf(polygon[i].position, polygon[(i + 1) % polygon.size()].position);
        for (const Vec2 corner : {kBottomLeft, kBottomRight, kTopRight, kTopLeft})
            if (polygon[i].color.a < 1.f || inside.Depth(corner * screen) < 0.f) return false;
    }
    return true;
}

}  // namespace

bool Painter::Paint() {
    const std::vector<Stage::Node>& nodes = Stage::Nodes();
    if (paintedRevision_ == Stage::PaintRevision()) return false;
    paintedRevision_ = Stage::PaintRevision();
    focused_ = Navigation::Highlighted();

    // If the atlas starts over on the way, what was painted before points at tiles that are gone.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A changed generation after the walk means a second walk from scratch; the result of that
        // one is kept either way.
        const unsigned generation = Atlas::Generation();
        Clear();
        // A node's end is the index just past its last descendant, so this hops from root to root.
        for (int root = 0; root < int(nodes.size()); root = nodes[root].end)
            PaintNode(nodes, root, {.window = Rect::Between({}, Screen::Size())});
        if (generation == Atlas::Generation()) break;
    }
    return true;
}

void Painter::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Painter::PaintNode(const std::vector<Stage::Node>& nodes, int index, Inherited inherited) {
    const Stage::Node& node = nodes[index];
    // Factors multiply down the tree: a group at 0.5 around a disabled control leaves 0.5 * 0.4 =
    // 0.2.
    if (node.group) inherited.alpha *= node.group->Alpha();
    if (node.control && !node.control->Interactable()) inherited.alpha *= kDisabledAlpha;
    // Alpha can only be lowered further down by these factors, so the whole subtree is skipped.
    if (inherited.alpha < kInvisible) return;

    if (node.graphic) {
        const Color color = node.graphic->ShownColor();
        if (color.a >= kInvisible)
            PaintShape(node.graphic->ShapeAt(node.canvas->ScaleFactor()), node, color, inherited);
    }
    // A copy, so that the node's mask cuts its children but neither its own graphic nor its focus
    // ring.
    Inherited below = inherited;
    if (node.mask) PushMask(node, below);
    for (int child = index + 1; child < node.end; child = nodes[child].end) PaintNode(nodes, child, below);
    // Comes after the children so that the ring lies on top of them.
    if (node.control && node.control == focused_) PaintFocusRing(node, inherited);
}

void Painter::PushMask(const Stage::Node& node, Inherited& inherited) {
    const float radius = node.mask->cornerRadius;
    auto outline = RoundedOutline(node.rect->SettledRect(), radius, radius > 0.f ? kMaskPointsPerCorner : 1);
    Vec2 low(kInfinity), high(-kInfinity);
    for (Vec2& point : outline) {
        point = node.rect->transform().TransformPoint({point, 0.f});
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Drops the planes an earlier sibling's mask left behind and keeps the ancestors'. With 4
    // inherited planes and 4 more from a sibling, the list goes from 8 back to 4.
    planes_.resize(inherited.planeCount);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // Edges no longer than a tenth of a pixel are left out, as their direction is mostly
        // rounding error.
        if (SqrLength(to - from) > 0.01f) planes_.push_back(HalfPlane::LeftOf(from, to));
    }
    inherited.planeCount = planes_.size();
    inherited.window = Rect::Between(glm::max(low, inherited.window.Min()), glm::min(high, inherited.window.Max()));
    // Nothing can show through, and zero alpha makes PaintNode return at once for the children.
    if (inherited.window.width <= 0.f || inherited.window.height <= 0.f) inherited.alpha = 0.f;
}

void Painter::PaintShape(const Shape& shape, const Stage::Node& node, Color color, const Inherited& inherited) {
    const Placement place(*node.rect, node.canvas->ScaleFactor());
    color.a *= inherited.alpha;
    // Quads with colours of their own take over only the alpha, not the graphic's tint.
    const Color fade = kWhite.WithAlpha(color.a);
    for (const Shape::Quad& quad : shape.quads) {
        polygon_.clear();
        Vec2 low(kInfinity), high(-kInfinity);
        for (const Shape::Corner& corner : quad.corners) {
            const Vec2 position = place(corner.position);
            low = glm::min(low, position);
            high = glm::max(high, position);
            polygon_.push_back({position, corner.uv, corner.color * (quad.ownColor ? fade : color)});
        }
        const Rect bounds = Rect::Between(low, high);
        if (!bounds.Overlaps(inherited.window)) continue;
        for (const HalfPlane& plane : std::span(planes_).first(inherited.planeCount)) Clip(polygon_, plane);
        // Has to run before Emit: it throws away what was painted so far, and this polygon then
        // opens the new lists.
        if (quad.source == Shape::Source::Plain && HidesEverything(polygon_, bounds)) Clear();
        if (polygon_.size() >= 3) Emit(quad.source, shape.texture, bounds.width * bounds.height);
    }
}

void Painter::PaintFocusRing(const Stage::Node& node, const Inherited& inherited) {
    const float scale = node.canvas->ScaleFactor();
    const auto* plate = dynamic_cast<const Image*>(node.graphic);
    const float radius = (plate ? plate->CornerRadius() : kRingRadius) * scale;
    // At scale 1.5 the 5 units come to 7.5 pixels and round to 8, so the ring's outer edge stays
    // on whole pixels.
    const float reach = std::round((kRingGap + kRingWidth) * scale);
    const Rect box = Rect::Between(Vec2(-reach), glm::round(node.rect->SettledRect().Size() * scale) + reach);
    Shape ring;
    AddBox(ring, box, {radius + reach, kRingWidth * scale});
    PaintShape(ring, node, kWhite, inherited);
}

void Painter::Emit(Shape::Source source, const std::shared_ptr<Texture>& texture, float area) {
    using Source = Shape::Source;
    const bool plain = source == Source::Plain;
    // A small plain polygon goes through the atlas's solid spot, so that it can share a batch with
    // glyphs. After a plain batch it stays plain and joins that one instead.
    if (plain && area < kLargeArea && (batches.empty() || batches.back().source != Source::Plain))
        source = Source::Atlas;
    const bool textured = source == Source::Texture;
    if (batches.empty() || batches.back().source != source || (textured && batches.back().texture != texture))
        batches.push_back({source, textured ? texture : nullptr, int(indices.size())});

    const auto first = std::uint32_t(vertices.size());
    for (const Shape::Corner& corner : polygon_)
        vertices.push_back({corner.position, plain ? Atlas::kSolidUv : corner.uv, Packed(corner.color)});
    // A fan from the first corner, which works because the polygon is convex: five corners give
    // (0, 1, 2), (0, 2, 3) and (0, 3, 4).
    for (std::uint32_t i = 1; i + 1 < polygon_.size(); ++i)
        indices.insert(indices.end(), {first, first + i, first + i + 1});
    batches.back().indexCount = int(indices.size()) - batches.back().firstIndex;
}

}  // namespace engine::ui
