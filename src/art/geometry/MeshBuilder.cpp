/*
 * Turns simple shapes into vertices and triangles of one mesh. Shapes hand their corners to
 * Vertex, which applies the pen, and join them with Face, which drops collapsed triangles and
 * corrects the winding; Append alone writes its indices directly. Round and drawn-out solids are
 * reduced to rows of points for Loft, which chooses between shared and flat normals by
 * `pen.smooth`. Indices wait in one list per submesh until Build joins them. The pen's transform
 * must be the same for a shape's vertices and its faces, since both look at whether it mirrors.
 */
#include "art/geometry/MeshBuilder.h"

#include <stdexcept>
#include <utility>

namespace art {

using namespace engine;

namespace {

/// Unlike `Normalized` it has no lower limit: the cross products of a small detail are tiny.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    // A zero vector becomes `kUp`, so that a collapsed shape gets a usable normal instead of a
    // division by zero.
    return length > 0.f ? v / length : kUp;
}

/// Transforms by the cofactor matrix, which keeps a normal upright on its surface under any scale.
Vec3 TransformNormal(const Mat4& m, Vec3 normal) {
    // Cross products of the columns do the work of the inverse transpose without an inverse.
    // Stretched twofold along x, a slope with normal (1, 1, 0) gets (1, 2, 0) before scaling to
    // length one. The sign of the determinant at the end keeps a mirrored normal pointing
    // outwards.
    const Vec3 x(m[0]), y(m[1]), z(m[2]);
    const Vec3 yz = Cross(y, z);
    return Direction((yz * normal.x + Cross(z, x) * normal.y + Cross(x, y) * normal.z) * Sign(Dot(x, yz)));
}

Vec3 QuadArea(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The cross product of the diagonals still gives a direction when two neighbouring corners
    // coincide, as they do next to a pole.
    return Cross(c - a, d - b);
}

bool Coincide(Vec3 a, Vec3 b) {
    // The limit is a squared length: points less than a millionth of a unit apart count as one.
    return SqrLength(a - b) < 1e-12f;
}

MeshBuilder::Points Reversed(MeshBuilder::Points points) {
    std::ranges::reverse(points);
    return points;
}

/// A ring about y that runs left to right when seen from outside.
MeshBuilder::Points Ring(float radius, float height, int sides) {
    MeshBuilder::Points ring;
    // The first point is not repeated at the end; the skins wrap round by index.
    for (int i = 0; i < sides; ++i) {
        const float angle = 2.f * kPi * float(i) / float(sides);
        ring.push_back({radius * std::cos(angle), height, radius * std::sin(angle)});
    }
    return ring;
}

}  // namespace

MeshBuilder::Index MeshBuilder::Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    // The five arrays grow together and must stay equally long. A `uv` of 0.5 in a pen rectangle
    // that starts at 0.25 and is 0.5 wide lands at 0.5.
    mesh_->positions.push_back(MultiplyPoint(pen.transform, position));
    mesh_->normals.push_back(TransformNormal(pen.transform, normal));
    mesh_->uvs.push_back(pen.uv.Min() + uv * pen.uv.Size());
    mesh_->colors.push_back(pen.color);
    mesh_->extras.push_back(pen.extras);
    return VertexCount() - 1;
}

void MeshBuilder::Face(Index a, Index b, Index c) {
    // Compares transformed positions. This is what lets callers pass quads that shrink to a
    // triangle at a pole, or to nothing, without counting them out first.
    if (Coincide(mesh_->positions[a], mesh_->positions[b]) || Coincide(mesh_->positions[b], mesh_->positions[c]) ||
        Coincide(mesh_->positions[c], mesh_->positions[a]))
        return;
    // A mirroring transform reverses the order in which the corners are seen, so two of them trade
    // places to keep the front in front.
    if (PenMirrors()) std::swap(b, c);
    std::vector<Index>& indices = Indices(pen.subMesh);
    for (const Index index : {a, b, c}) indices.push_back(index);
}

void MeshBuilder::Face(Index a, Index b, Index c, Index d) {
    // Splits along the diagonal from a to c, which therefore has to lie inside the quad. If two
    // neighbouring corners coincide, one triangle remains.
    Face(a, b, c);
    Face(a, c, d);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = Cross(b - a, c - a);
    const Index first = Vertex(a, normal, {0, 0});
    Vertex(b, normal, {0.5f, 1});
    Vertex(c, normal, {1, 0});
    Face(first, first + 1, first + 2);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Four vertices of its own with one normal give hard edges towards neighbouring quads. The
    // normal needs no scaling here, as Vertex does that.
    const Vec3 normal = QuadArea(a, b, c, d);
    const Index first = Vertex(a, normal, {0, 0});
    Vertex(b, normal, {0, 1});
    Vertex(c, normal, {1, 1});
    Vertex(d, normal, {1, 0});
    Face(first, first + 1, first + 2, first + 3);
}

void MeshBuilder::Panel(Vec3 center, Vec2 size) {
    const Vec3 x(size.x * 0.5f, 0, 0), y(0, size.y * 0.5f, 0);
    Quad(center - x - y, center - x + y, center + x + y, center + x - y);
}

void MeshBuilder::Polygon(const Points& corners) {
    Vec3 area(0.f);
    // A fan from the first corner: at a concave corner the triangles that lie outside count
    // negative, so the sum still points to the front.
    for (size_t i = 2; i < corners.size(); ++i) area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    // Returns before adding a vertex. Fewer than three corners end here, and so does the cap of a
    // cone that runs to a point.
    if (SqrLength(area) == 0.f) return;
    const Vec3 normal = Direction(area);
    // Lays two axes into the polygon's plane. For a nearly level polygon `kUp` would be almost
    // parallel to the normal and give no reliable direction, hence `kForward`.
    const Vec3 right = Direction(Cross(normal, std::abs(normal.y) > 0.9f ? kForward : kUp));
    const Vec3 up = Cross(right, normal);

    Outline flat;
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Vec3 corner : corners) {
        flat.push_back({Dot(corner, right), Dot(corner, up)});
        low = glm::min(low, flat.back());
        high = glm::max(high, flat.back());
    }
    const Index first = VertexCount();
    // The bounding rectangle takes the full 0..1, whatever its proportions. The lower limit
    // prevents a division by zero.
    const Vec2 size = glm::max(high - low, Vec2(1e-6f));
    for (size_t i = 0; i < corners.size(); ++i) Vertex(corners[i], normal, (flat[i] - low) / size);
    for (const auto [a, b, c] : Triangulate(flat)) Face(first + Index(a), first + Index(b), first + Index(c));
}

void MeshBuilder::Box(Vec3 center, Vec3 size, int sides) {
    // The lowest and the highest corner. Sizes must not be negative: the corner order below relies
    // on `l` being the lower one.
    const Vec3 l = center - size * 0.5f, h = center + size * 0.5f;
    if (sides & kLeft) Quad({l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}, l);
    if (sides & kRight) Quad({h.x, l.y, l.z}, {h.x, h.y, l.z}, h, {h.x, l.y, h.z});
    if (sides & kBottom) Quad({l.x, l.y, h.z}, l, {h.x, l.y, l.z}, {h.x, l.y, h.z});
    if (sides & kTop) Quad({l.x, h.y, l.z}, {l.x, h.y, h.z}, h, {h.x, h.y, l.z});
    if (sides & kBack) Quad(l, {l.x, h.y, l.z}, {h.x, h.y, l.z}, {h.x, l.y, l.z});
    if (sides & kFront) Quad({h.x, l.y, h.z}, h, {l.x, h.y, h.z}, {l.x, l.y, h.z});
}

void MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, int cornerSteps) {
    // A larger radius would turn the core inside out. A box of 2 by 1 by 1 with a radius of 0.8
    // gets 0.5 and a core that extends along x only.
    radius = std::min(radius, 0.5f * std::min({size.x, size.y, size.z}));
    const Vec3 core = size * 0.5f - radius;
    // A sphere cut into octants that are pulled apart to the corners of the core.
    const int rows = 2 * (cornerSteps + 1), columns = 4 * (cornerSteps + 1);
    // `cornerSteps` must be at least 1. With 2, a step is 45 degrees and there are 6 rows of 12
    // columns.
    const float step = 0.5f * kPi / float(cornerSteps);
    const Index first = VertexCount();
    for (int row = 0; row < rows; ++row) {
        const int half = row / (cornerSteps + 1);
        // Subtracting `half` repeats the equator: with two steps the rows lie at -90, -45, 0, 0,
        // 45 and 90 degrees. The two equal rows are then pulled apart, and the band between them
        // forms the upright walls. `quarter` does the same for the longitude.
        const float latitude = step * float(row - half) - 0.5f * kPi;
        // The cosine of a rounded quarter turn is not quite zero. Setting it exactly gathers the
        // pole's columns into one point per quarter, with normals straight up or down.
        const float reach = row == 0 || row == rows - 1 ? 0.f : std::cos(latitude);
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / (cornerSteps + 1);
            const float longitude = step * float(column - quarter);
            const Vec3 normal(reach * std::cos(longitude), std::sin(latitude), reach * std::sin(longitude));
            const Vec3 octant(quarter == 0 || quarter == 3 ? 1 : -1, half == 0 ? -1 : 1, quarter < 2 ? 1 : -1);
            Vertex(center + octant * core + normal * radius, normal);
        }
    }
    // The column wraps round to close the last strip; the row does not.
    const auto at = [&](int row, int column) { return first + Index(row * columns + column % columns); };
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column < columns; ++column)
            Face(at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column + 1));
    const int quarter = cornerSteps + 1;
    // The pole rows leave a rectangle open at the bottom and the top, with one corner per quarter.
    // The upper one runs the other way round so that it faces up.
    Face(at(0, 0), at(0, quarter), at(0, 2 * quarter), at(0, 3 * quarter));
    Face(at(rows - 1, 3 * quarter), at(rows - 1, 2 * quarter), at(rows - 1, quarter), at(rows - 1, 0));
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness) {
    const Vec3 along = Direction(to - from);
    // Turns the local z axis along the beam, which is why the box below has its length in z. An
    // almost vertical beam needs another reference than `kUp`, to which it would be parallel.
    const Scope scope = Push((from + to) * 0.5f, LookRotation(along, std::abs(along.y) > 0.99f ? kForward : kUp));
    Box(kZero, {thickness, thickness, Distance(from, to)}, kLeft | kRight | kBottom | kTop);
}

void MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides, bool caps) {
    Cone(base, radius, radius, height, sides, caps);
}

void MeshBuilder::Cone(Vec3 base, float baseRadius, float topRadius, float height, int sides, bool caps) {
    const Scope scope = Push(base);
    // The caps have vertices of their own, so the rim stays sharp even when the side is smooth.
    Loft({Ring(baseRadius, 0.f, sides), Ring(topRadius, height, sides)}, {.caps = caps});
}

void MeshBuilder::Sphere(Vec3 center, float radius, int sides, int rings) {
    Ellipsoid(center, Vec3(radius), sides, rings);
}

void MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides, int rings) {
    std::vector<Vec2> profile{{0.f, -1.f}};
    for (int ring = 1; ring < rings; ++ring) {
        const float angle = kPi * float(ring) / float(rings);
        profile.push_back({std::sin(angle), -std::cos(angle)});
    }
    profile.push_back({0.f, 1.f});
    // The profile is that of a unit sphere, and the radii come in as a scale. Vertex then corrects
    // the normals for unequal radii.
    const Scope scope = Push(center, kIdentity, radii);
    Lathe(profile, sides);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Points> rings;
    for (const Vec2 point : profile) rings.push_back(Ring(point.x, point.y, sides));
    Loft(rings);
}

void MeshBuilder::Extrude(const Outline& outline, float fromZ, float toZ, bool caps) {
    std::vector<Points> ends(2);
    for (const Vec2 point : outline) {
        ends[0].push_back({point, fromZ});
        ends[1].push_back({point, toZ});
    }
    // Restores `smooth` as well as the transform when the function ends.
    const Scope scope = Push();
    pen.smooth = false;
    // Loft wants rings that run clockwise while they advance along +z. A counterclockwise outline
    // breaks that, and so does drawing it towards -z; the two together cancel out.
    Loft(ends, {.caps = caps, .flip = (SignedArea(outline) > 0.f) == (toZ > fromZ)});
}

void MeshBuilder::Prism(const Outline& outline, float fromY, float toY, bool caps) {
    const Mat4 swapYAndZ(Vec4(1, 0, 0, 0), Vec4(0, 0, 1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));
    // The outline's second coordinate becomes z and the extrusion runs along y: (1, 2) at height 3
    // ends up at (1, 3, 2). The swap is a mirroring, which Face and TransformNormal make up for.
    const Scope scope = Push(swapYAndZ);
    Extrude(outline, fromY, toY, caps);
}

void MeshBuilder::Loft(const std::vector<Points>& sections, LoftOptions options) {
    // Too few sections or points add nothing, not even caps.
    if (sections.size() < 2 || sections[0].size() < 2) return;
    if (std::ranges::any_of(sections, [&](const Points& section) { return section.size() != sections[0].size(); }))
        throw std::invalid_argument("the sections of a loft must have the same number of points");
    // Clears the flag while reading it, so that the call below does not flip again and the
    // recursion ends after one step.
    if (std::exchange(options.flip, false)) {
        std::vector<Points> flipped;
        for (const Points& section : sections) flipped.push_back(Reversed(section));
        return Loft(flipped, options);
    }
    pen.smooth ? SmoothSkin(sections, options.closed) : FacetedSkin(sections, options.closed);
    if (options.caps) {
        // The first section already faces backwards, away from the skin; the last has to be
        // reversed to face forwards.
        Polygon(sections.front());
        Polygon(Reversed(sections.back()));
    }
}

void MeshBuilder::SmoothSkin(const std::vector<Points>& sections, bool closed) {
    const size_t rows = sections.size(), points = sections[0].size(), spans = closed ? points : points - 1;
    std::vector<Points> normals(rows, Points(points, kZero));
    for (size_t row = 0; row + 1 < rows; ++row) {
        for (size_t i = 0; i < spans; ++i) {
            const size_t next = (i + 1) % points;
            const Vec3 area =
                QuadArea(sections[row][i], sections[row + 1][i], sections[row + 1][next], sections[row][next]);
            // Without this, Direction would add `kUp` for a face without area. It also makes the
            // crease: between two equal sections nothing is added, so each keeps the normals of
            // its own side.
            if (SqrLength(area) < 1e-18f) continue;
            // Large and small faces weigh the same. The sums are brought to length one in Vertex.
            for (const size_t r : {row, row + 1})
                for (const size_t p : {i, next}) normals[r][p] += Direction(area);
        }
    }
    // A section drawn together into one point is a pole, with one normal.
    for (const size_t row : {size_t(0), rows - 1}) {
        // Otherwise the points of a tip would keep the normals of their own two faces and show as
        // facets.
        if (!std::ranges::all_of(sections[row], [&](Vec3 p) { return Coincide(p, sections[row][0]); })) continue;
        Vec3 sum(0.f);
        for (const Vec3 normal : normals[row]) sum += normal;
        std::ranges::fill(normals[row], sum);
    }

    const Index first = VertexCount();
    // A closed section writes its first point twice, with u = 0 and u = 1, or the last strip would
    // run the texture backwards. Twelve sides make 13 vertices a row, hence the stride of `spans +
    // 1` below. Both copies share a normal, so no seam shows in the light.
    for (size_t row = 0; row < rows; ++row)
        for (size_t i = 0; i <= spans; ++i)
            Vertex(sections[row][i % points], normals[row][i % points],
                   {float(i) / float(spans), float(row) / float(rows - 1)});
    const auto at = [&](size_t row, size_t i) { return first + Index(row * (spans + 1) + i); };
    for (size_t row = 0; row + 1 < rows; ++row)
        for (size_t i = 0; i < spans; ++i) Face(at(row, i), at(row + 1, i), at(row + 1, i + 1), at(row, i + 1));
}

void MeshBuilder::FacetedSkin(const std::vector<Points>& sections, bool closed) {
    const size_t points = sections[0].size(), spans = closed ? points : points - 1;
    const Scope scope = Push();
    // Read before the loop overwrites `pen.uv`. With four spans over the full width, the second
    // facet covers u from 0.25 to 0.5.
    const Vec2 origin = pen.uv.Min(), cell = pen.uv.Size() / Vec2(float(spans), float(sections.size() - 1));
    for (size_t row = 0; row + 1 < sections.size(); ++row) {
        for (size_t i = 0; i < spans; ++i) {
            const size_t next = (i + 1) % points;
            pen.uv = {origin.x + cell.x * float(i), origin.y + cell.y * float(row), cell.x, cell.y};
            Quad(sections[row][i], sections[row + 1][i], sections[row + 1][next], sections[row][next]);
        }
    }
}

void MeshBuilder::Tube(const Points& path, float radius, int sides, bool caps) {
    Tube(path, std::vector<float>(path.size(), radius), sides, caps);
}

void MeshBuilder::Tube(const Points& path, const std::vector<float>& radii, int sides, bool caps) {
    std::vector<Points> rings;
    Vec3 across(0.f);
    for (size_t i = 0; i < path.size(); ++i) {
        // At an inner point the direction runs from the previous point to the next, which tilts
        // the ring halfway into the bend. The ends use their single neighbour.
        const Vec3 along = Direction(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        // Each ring takes its turn from the one before, so that the tube never twists.
        across = Direction(i == 0 ? Cross(std::abs(along.y) > 0.9f ? kForward : kUp, along)
                                  : across - along * Dot(across, along));
        // `at` throws if there are fewer radii than points; surplus ones are ignored.
        Points& ring = rings.emplace_back(Ring(radii.at(i), 0.f, sides));
        for (Vec3& point : ring) point = path[i] + across * point.x + Cross(across, along) * point.z;
    }
    Loft(rings, {.caps = caps});
}

void MeshBuilder::Append(const Mesh& other) {
    const Index first = VertexCount();
    for (size_t i = 0; i < other.positions.size(); ++i) {
        Vertex(other.positions[i], other.normals.empty() ? kUp : other.normals[i]);
        // These values replace what Vertex has just written from the pen: texture coordinates are
        // not fitted into `pen.uv`. An attribute that the other mesh lacks keeps the pen's value.
        if (!other.uvs.empty()) mesh_->uvs.back() = other.uvs[i];
        if (!other.colors.empty()) mesh_->colors.back() = other.colors[i] * pen.color;
        if (!other.extras.empty()) mesh_->extras.back() = other.extras[i];
    }
    // Turns the corner order 0, 1, 2 into 0, 2, 1, the same exchange that Face makes.
    const Index mirrored = PenMirrors() ? 1 : 0;
    const std::vector<Mesh::SubMesh> whole{{0, Index(other.indices.size())}};
    int subMesh = pen.subMesh;
    for (const Mesh::SubMesh part : other.subMeshes.empty() ? whole : other.subMeshes) {
        // With the pen at submesh 2, three parts go to 2, 3 and 4; the pen itself stays at 2.
        std::vector<Index>& indices = Indices(subMesh++);
        for (Index i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3)
            for (const Index corner : {i, i + 1 + mirrored, i + 2 - mirrored})
                indices.push_back(first + other.indices[corner]);
    }
}

int MeshBuilder::TriangleCount() const {
    size_t indices = 0;
    for (const std::vector<Index>& part : subMeshes_) indices += part.size();
    return int(indices / 3);
}

MeshPtr MeshBuilder::Build() {
    // The builder lets go of the old mesh here, so later shapes cannot change the one handed over.
    MeshPtr mesh = std::exchange(mesh_, std::make_shared<Mesh>());
    mesh->indices.reserve(size_t(TriangleCount()) * 3);
    for (const std::vector<Index>& part : subMeshes_) {
        // Noted before the indices are added, so the current size is where the part begins. Parts
        // of 6, 0 and 9 indices become (0, 6), (6, 0) and (6, 9): an empty one keeps its place,
        // and the numbering holds.
        if (subMeshes_.size() > 1) mesh->subMeshes.push_back({Index(mesh->indices.size()), Index(part.size())});
        mesh->indices.insert(mesh->indices.end(), part.begin(), part.end());
    }
    subMeshes_.clear();
    mesh->positions.shrink_to_fit();
    mesh->normals.shrink_to_fit();
    mesh->uvs.shrink_to_fit();
    mesh->colors.shrink_to_fit();
    mesh->extras.shrink_to_fit();
    mesh->Changed();
    return mesh;
}

std::vector<MeshBuilder::Index>& MeshBuilder::Indices(int subMesh) {
    // Growing can move the lists, so a reference from an earlier call must not be used after one
    // with a higher number.
    if (size_t(subMesh) >= subMeshes_.size()) subMeshes_.resize(size_t(subMesh) + 1);
    return subMeshes_[size_t(subMesh)];
}

bool MeshBuilder::PenMirrors() const {
    // Negative for an odd number of mirrored axes; two mirrorings cancel out.
    return glm::determinant(glm::mat3(pen.transform)) < 0.f;
}

}  // namespace art
