/*
 * Gives a finished mesh its place in the vehicle's skin picture. Apply first lets TakeCells group
 * the painted solids into boxes, then picks one view for each triangle, projects its corners into
 * that view's area or cell, and merges vertices that come out alike. The count of cells taken
 * lives on in the layout from one Apply to the next, so the panels of one vehicle have to go
 * through the same layout, or their solids would land on the same cells.
 */
#include "art/vehicles/body/SkinLayout.h"

#include <map>

#include "art/vehicles/body/Finish.h"

namespace art {

using namespace engine;

namespace {

/// Metres: dirt thins out up to this height.
constexpr float kDirtReach = 1.15f;

using View = SkinLayout::View;

/// By View.
constexpr Rect kBodyAreas[] = {{0.f, 0.f, 1.f, 0.24f},       {0.f, 0.24f, 1.f, 0.24f},      {0.f, 0.48f, 1.f, 0.26f},
                               {0.f, 0.74f, 0.375f, 0.2f},   {0.375f, 0.74f, 0.375f, 0.2f}, {},
                               {0.75f, 0.74f, 0.125f, 0.2f}, {0.875f, 0.74f, 0.125f, 0.2f}};
// Starts where the body's areas end, at 0.94, and fills the picture up to 1.
constexpr Rect kCellRow{0.f, 0.94f, 1.f, 0.06f};
constexpr int kCells = 12;

// The normal need not have unit length, since only its parts are compared. Without a bottom, a
// face that looks down goes to whichever side or end it leans to most.
View ViewOf(Vec3 normal, bool hasBottom) {
    const Vec3 size = glm::abs(normal);
    if ((hasBottom ? size.y : normal.y) > std::max(size.x, size.z)) return normal.y > 0.f ? View::Top : View::Bottom;
    if (size.x > size.z) return normal.x > 0.f ? View::Right : View::Left;
    return normal.z > 0.f ? View::Front : View::Rear;
}

/// Where a point of the box is seen in a view of it that fills `area`.
Vec2 Project(const Bounds& box, View view, Vec3 point, Rect area) {
    // The lower bound on the size keeps a box that is flat in one direction from dividing by zero.
    const Vec3 at = glm::clamp((point - box.min) / glm::max(box.Size(), 1e-4f), 0.f, 1.f);
    // In the order of View, which indexes it. A point a quarter of the way from rear to front and
    // half way up is at 0.25, 0.5 of the right view, which the body's area turns into 0.25, 0.12.
    const Vec2 byView[] = {{at.z, at.y}, {1.f - at.z, at.y}, {at.z, 1.f - at.x}, {1.f - at.x, at.y},
                           {at.x, at.y}, {at.z, at.x},       {1.f - at.x, at.y}, {at.x, at.y}};
    return area.Min() + area.Size() * byView[int(view)];
}

/// A cell holds its six views in two rows of three.
Rect CellArea(int cell, View view) {
    const Vec2 size = kCellRow.Size() / Vec2(3 * kCells, 2);
    // The rear view, number 4, of cell 2 is in column 3 * 2 + 1 = 7 of 36 and in the upper row, so
    // its corner is at 0.194, 0.97.
    const Vec2 corner = kCellRow.Min() + size * Vec2(3 * cell + int(view) % 3, int(view) / 3);
    return Rect::Between(corner, corner + size);
}

/// Equal for vertices that cannot be told apart.
using Likeness = std::array<int, 13>;

// Positions are told apart in steps of a quarter of a millimetre. The colour's alpha is left out
// because Apply replaces it with a value that depends on height alone.
Likeness LikenessOf(Vec3 position, Vec3 normal, Vec2 uv, Color color, Vec4 extras) {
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

Rect SkinLayout::Area(View view) {
    return kBodyAreas[int(view)];
}

Rect SkinLayout::CellStrip() {
    return kCellRow;
}

Vec2 SkinLayout::Uv(View view, Vec3 point) const {
    return Project(bounds_, view, point, kBodyAreas[int(view)]);
}

View SkinLayout::BodyView(Vec3 place, Vec3 facing) const {
    constexpr float kGap = 0.45f;  // metres to either side of the cab's rear wall
    const View view = ViewOf(facing, false);
    if (!cabRear_ || std::abs(place.z - *cabRear_) > kGap) return view;
    // Near that wall, a face that looks forward belongs to the box and one that looks back to the
    // cab. In the plain front and rear views they would share the picture with the vehicle's own
    // ends.
    return view == View::Front ? View::BoxFront : view == View::Rear ? View::CabRear : view;
}

std::vector<SkinLayout::Cell> SkinLayout::TakeCells(const Mesh& mesh, std::size_t solidVertices) {
    // Triangles whose boxes touch are one solid.
    std::vector<Bounds> solids;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::span triangle(&mesh.indices[first], 3);
        // The first corner decides for the triangle, while Apply asks about each corner by itself.
        // The three must agree on being painted and on being solid, or a corner may have no cell
        // to be found in.
        if (triangle[0] >= solidVertices || !Finish::IsPainted(mesh.extras[triangle[0]])) continue;
        Bounds joined;
        for (const std::uint32_t i : triangle) joined.Add(mesh.positions[i]);
        const Bounds own = joined;
        // Compares with the triangle's own box, because `joined` grows during the pass and the
        // outcome would then depend on the order of the solids. A triangle that touches two solids
        // makes them one.
        std::erase_if(solids, [&](const Bounds& solid) {
            if (solid.Intersects(own)) joined.Add(solid);
            return solid.Intersects(own);
        });
        solids.push_back(joined);
    }
    std::vector<Cell> cells;
    for (const Bounds& solid : solids) cells.push_back({cellsTaken_++, solid});
    // The count includes the cells of earlier calls: the twelfth solid still fits and the
    // thirteenth throws.
    if (cellsTaken_ > kCells) throw std::runtime_error("a vehicle has more painted solids than its skin has cells");
    return cells;
}

MeshPtr SkinLayout::Apply(const Mesh& mesh, Vec3 pivot, std::size_t solidVertices) {
    const std::vector<Cell> cells = TakeCells(mesh, solidVertices);
    const auto uvOf = [&](std::uint32_t i, Vec3 place, Vec3 facing) {
        const Vec3 position = mesh.positions[i];
        // Paint alone uses the skin. Lamps keep the coordinates they came with, and the rest get
        // zero, which lets more of their vertices merge.
        if (!Finish::IsPainted(mesh.extras[i]))
            return Finish::LampOf(mesh.extras[i]) == Lamp::None ? Vec2(0.f) : mesh.uvs[i];
        if (i >= solidVertices) return Uv(BodyView(place, facing), position);
        const Cell& cell = *std::ranges::find_if(cells, [&](const Cell& one) { return one.solid.Contains(position); });
        const View view = ViewOf(facing, true);
        return Project(cell.solid, view, position, CellArea(cell.number, view));
    };

    const auto panel = std::make_shared<Mesh>();
    // The loop writes one index for each one it reads, in the same order, so ranges of indices
    // stay as they were.
    panel->subMeshes = mesh.subMeshes;
    std::map<Likeness, std::uint32_t> known;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::span triangle(&mesh.indices[first], 3);
        // One direction for the whole triangle keeps its corners in one view; otherwise it would
        // stretch across the picture. A vertex between two views is stored twice, as its
        // coordinates differ.
        const Vec3 facing = mesh.normals[triangle[0]] + mesh.normals[triangle[1]] + mesh.normals[triangle[2]];
        for (const std::uint32_t i : triangle) {
            const Vec3 position = mesh.positions[i];
            const Vec2 uv = uvOf(i, mesh.positions[triangle[0]], facing);
            const Likeness likeness = LikenessOf(position, mesh.normals[i], uv, mesh.colors[i], mesh.extras[i]);
            // The number offered is the one the vertex gets if it is new, so this must run before
            // its position is added.
            const auto [vertex, isNew] = known.try_emplace(likeness, std::uint32_t(panel->positions.size()));
            panel->indices.push_back(vertex->second);
            if (!isNew) continue;
            // The pivot is taken off only here. Coordinates, likeness and dirt need the place in
            // the vehicle's space.
            panel->positions.push_back(position - pivot);
            panel->normals.push_back(mesh.normals[i]);
            panel->uvs.push_back(uv);
            // 1 on the ground, 0.6 at 0.46 m and 0 at 1.15 m.
            panel->colors.push_back(mesh.colors[i].WithAlpha(InverseLerp(kDirtReach, 0.f, position.y)));
            panel->extras.push_back(mesh.extras[i]);
        }
    }
    panel->Changed();
    return panel;
}

}  // namespace art
