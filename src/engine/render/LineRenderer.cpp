/*
 * Builds a flat band of triangles through the points, anew for each view it is submitted to,
 * because the band turns towards the eye. The outline goes into the mesh first and the tinted band
 * after it, so that the tint is drawn on top. The corners are already in world space, hence the
 * identity matrix.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

// The width plus a quarter on each side: a line of 0.1 gets an outline band of 0.15. The bounds
// use it too.
constexpr float kOutlinedWidth = 1.5f;
constexpr int kJointSides = 10;
/// Bends with a larger cosine leave no gap worth filling.
constexpr float kStraight = 0.995f;

const Material& PlainMaterial() {
    static const MaterialPtr material = [] {
        MaterialPtr plain = Material::Unlit(kWhite, Blend::Alpha);
        plain->cull = Cull::None;
        return plain;
    }();
    return *material;
}

// Expects the corners of a convex shape in order around it. Four corners give the triangles 0 1 2
// and 0 2 3.
void AddFan(Mesh& mesh, std::span<const Vec3> corners) {
    const auto first = std::uint32_t(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), corners.begin(), corners.end());
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

void AddJoint(Mesh& mesh, Vec3 at, float radius, const Viewpoint& view) {
    std::array<Vec3, kJointSides> rim;
    for (int i = 0; i < kJointSides; ++i) {
        const float angle = 2.f * kPi * float(i) / kJointSides;
        rim[i] = at + (view.right * std::sin(angle) + view.up * std::cos(angle)) * radius;
    }
    AddFan(mesh, rim);
}

void AddBand(Mesh& mesh, const std::vector<Vec3>& points, float width, Color color, const Viewpoint& view) {
    const float radius = width * 0.5f;
    Vec3 before = kZero;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1], along = Normalized(to - from);
        if (!view.frustum.Touches({glm::min(from, to) - radius, glm::max(from, to) + radius})) continue;
        // Orthographic sight lines are all parallel; in perspective the line from the eye to the
        // segment's start decides which way the band turns.
        const Vec3 sight = view.orthographicHeight > 0.f ? view.forward : from - view.eye;
        const Vec3 side = Normalized(Cross(along, sight)) * radius;
        AddFan(mesh, std::array{from - side, to - side, to + side, from + side});
        // `before` starts as zero, so the first segment drawn has a cosine of 0 and gets its round
        // end here. Later a joint is added only where the direction turns by more than about 6
        // degrees.
        if (Dot(std::exchange(before, along), along) < kStraight) AddJoint(mesh, from, radius, view);
    }
    AddJoint(mesh, points.back(), radius, view);
    // Colours only the vertices added since the last band, so the outline keeps its own colour.
    mesh.colors.resize(mesh.positions.size(), color);
}

}  // namespace

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    if (points.size() < 2) return bounds;
    for (Vec3 point : points) bounds.Add(Bounds::Around(point, Vec3(width * kOutlinedWidth)));
    return bounds;
}

void LineRenderer::Submit(DrawList& list) {
    if (list.View().shadowPass) return;
    band_->positions.clear();
    band_->colors.clear();
    band_->indices.clear();
    // With a share of 0.01 and a view 20 high, the band is at least 0.2 wide. A height of 0 leaves
    // the width as set.
    const float shown = std::max(width, minViewShare * list.View().orthographicHeight);
    if (outline.a > 0.f) AddBand(*band_, points, shown * kOutlinedWidth, outline, list.View());
    AddBand(*band_, points, shown, tint, list.View());
    band_->Changed();
    const MaterialPtr own = GetMaterial();
    list.Add(*band_, own ? *own : PlainMaterial(), Mat4(1.f));
}

}  // namespace engine
