/*
 * Projects a vehicle's mesh onto its skin picture from five directions and rebuilds it as an
 * indexed panel. Apply goes triangle by triangle: ViewOf picks one side from the normals, Uv
 * places each painted corner in that side's area, and LikenessOf gives the key under which equal
 * corners merge. The index list keeps its length and order, so subMeshes is copied as it is.
 */
#include "content/vehicles/body/SkinLayout.h"

#include <map>

namespace content {

using namespace engine;

namespace {

/// Metres: dirt thins out up to this height.
constexpr float kDirtReach = 1.15f;

SkinLayout::View ViewOf(Vec3 normal) {
    using View = SkinLayout::View;
    const Vec3 size = glm::abs(normal);
    // Only a normal that points mostly up counts as top. Undersides go to a side by their x and z:
    // (0.2, -0.9, 0.1) lands on Right, and one straight down on Rear.
    if (normal.y > std::max(size.x, size.z)) return View::Top;
    if (size.x > size.z) return normal.x > 0.f ? View::Right : View::Left;
    return normal.z > 0.f ? View::Front : View::Rear;
}

/// Equal for vertices that cannot be told apart.
using Likeness = std::array<int, 13>;

Likeness LikenessOf(Vec3 position, Vec3 normal, Vec2 uv, Color color, Vec4 extras) {
    // Positions are rounded to a quarter of a millimetre, normals to 1/30 and skin coordinates to
    // 1/256. Alpha is not compared, since Apply overwrites it; extras.x and extras.z come from the
    // first vertex met.
    const glm::ivec3 place(glm::round(position * 4000.f)), facing(glm::round(normal * 30.f));
    const Int2 texel(glm::round(uv * 256.f));
    return {place.x,
            place.y,
            place.z,
            facing.x,
            facing.y,
            facing.z,
            texel.x,
            texel.y,
            int(color.r * 255.f),
            int(color.g * 255.f),
            int(color.b * 255.f),
            int(extras.y * 255.f),
            int(extras.w)};
}

}  // namespace

Vec2 SkinLayout::Uv(View view, Vec3 point) const {
    // Points outside the bounds are clamped to the edge of their view's area. For Left, a point at
    // z 0.25 and y 0.5 of the bounds gets u = 0.75 and v = 0.26 + 0.26 * 0.5 = 0.39.
    const Vec3 at = glm::clamp((point - bounds_.min) / bounds_.Size(), 0.f, 1.f);
    const auto in = [](Rect area, float u, float v) { return area.Min() + area.Size() * Vec2(u, v); };
    switch (view) {
        case View::Right: return in({0.f, 0.f, 1.f, 0.26f}, at.z, at.y);
        case View::Left: return in({0.f, 0.26f, 1.f, 0.26f}, 1.f - at.z, at.y);
        case View::Top: return in({0.f, 0.52f, 1.f, 0.26f}, at.z, 1.f - at.x);
        case View::Front: return in({0.f, 0.78f, 0.5f, 0.22f}, 1.f - at.x, at.y);
        case View::Rear: break;
    }
    return in({0.5f, 0.78f, 0.5f, 0.22f}, at.x, at.y);
}

MeshPtr SkinLayout::Apply(const Mesh& mesh, Vec3 pivot) const {
    const auto panel = std::make_shared<Mesh>();
    panel->subMeshes = mesh.subMeshes;
    std::map<Likeness, std::uint32_t> known;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::span triangle(&mesh.indices[first], 3);
        // One view for the whole triangle, from the sum of its corner normals: with a view for
        // each corner, a triangle could stretch across two areas of the picture.
        const View view = ViewOf(mesh.normals[triangle[0]] + mesh.normals[triangle[1]] + mesh.normals[triangle[2]]);
        for (const std::uint32_t i : triangle) {
            const Vec3 position = mesh.positions[i];
            // Corners with a non-zero extras.w take no place in the skin and share the coordinate
            // (0, 0), so a change of view does not split them.
            const bool painted = mesh.extras[i].w == 0.f;
            const Vec2 uv = painted ? Uv(view, position) : Vec2(0.f);
            const Likeness likeness = LikenessOf(position, mesh.normals[i], uv, mesh.colors[i], mesh.extras[i]);
            // The size is taken before the pushes below, so it is the index that a new vertex will
            // get.
            const auto [vertex, isNew] = known.try_emplace(likeness, std::uint32_t(panel->positions.size()));
            panel->indices.push_back(vertex->second);
            if (!isNew) continue;
            panel->positions.push_back(position - pivot);
            panel->normals.push_back(mesh.normals[i]);
            panel->uvs.push_back(uv);
            // The height is still the vehicle's own, without the pivot taken off: alpha is 1 at y
            // = 0, 0.5 at 0.575 and 0 at 1.15.
            panel->colors.push_back(mesh.colors[i].WithAlpha(InverseLerp(kDirtReach, 0.f, position.y)));
            panel->extras.push_back(mesh.extras[i]);
        }
    }
    panel->Changed();
    return panel;
}

}  // namespace content
