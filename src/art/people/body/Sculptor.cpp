/*
 * Cuts pieces out of forms, turns them into triangles and ties their vertices to bones. Shell,
 * Patch, Spot and Stroke each lay out a grid of corners, with positions and normals taken from the
 * form, and hand it to Sheet, which makes the vertices and faces. Bind wraps such calls: it runs
 * them, then weights whatever they added by height and side, and bends normals near the seams.
 * Drawing therefore has to happen inside Bind; vertices added outside it get default weights, or
 * no entry at all if they come last.
 */
#include "art/people/body/Sculptor.h"

namespace art {

using namespace engine;
using namespace Skeleton;

namespace {

constexpr float kInsideShade = 0.6f;

/// Below `top` the bone begins to take over from the one before it, and at `bottom` it has.
struct Handover {
    Bone bone;
    float top = 0.f, bottom = 0.f;
};

Mesh::Influence AlongChain(std::initializer_list<Handover> chain, Side side, float y) {
    const Handover* upper = chain.begin();
    while (upper + 1 != chain.end() && y <= upper[1].bottom) ++upper;
    // Past the last handover both slots hold the same bone, and their weights still add up to 1.
    const Handover* lower = upper + 1 == chain.end() ? upper : upper + 1;
    const float share = SmoothStep(0.f, 1.f, InverseLerp(lower->top, lower->bottom, y));
    return {{On(side, upper->bone), On(side, lower->bone), 0, 0}, {1.f - share, share, 0.f, 0.f}};
}

/// A skirt hangs from the hips and follows whichever thigh is nearer.
Mesh::Influence OnSkirt(Vec3 point) {
    // Between heights 1 and 0.8 the weight passes from the hips to the thighs, and x divides it
    // between them. At x = 0 and y = 0.8 the hips have 0 and each thigh has 0.5.
    const float legs = SmoothStep(0.f, 1.f, InverseLerp(1.f, 0.8f, point.y));
    const float right = SmoothStep(0.f, 1.f, InverseLerp(-0.1f, 0.1f, point.x));
    return {{Hips, RightThigh, LeftThigh, 0}, {1.f - legs, legs * right, legs * (1.f - right), 0.f}};
}

Mesh::Influence InfluenceOf(Sculptor::Rig rig, Side side, Vec3 point) {
    using enum Sculptor::Rig;
    const auto along = [&](std::initializer_list<Handover> chain) { return AlongChain(chain, side, point.y); };
    switch (rig) {
        case Trunk:
            return along(
                {{Bone::Head}, {Neck, 1.62f, 1.56f}, {Chest, 1.56f, 1.5f}, {Spine, 1.33f, 1.17f}, {Hips, 1.17f, 1.f}});
        case Head: return along({{Bone::Head}, {Chest, 1.55f, 1.4f}});
        case Arm:
            return along({{Chest},
                          {RightUpperArm, 1.53f, 1.42f},
                          {RightForearm, 1.2f, 1.1f},
                          {RightHand, 0.93f, 0.88f},
                          {RightFingers, 0.825f, 0.79f}});
        case Thumb: return along({{RightThumb}});
        case Leg:
            return along({{Hips}, {RightThigh, 1.f, 0.84f}, {RightShin, 0.57f, 0.45f}, {RightFoot, 0.14f, 0.08f}});
        case Skirt: return OnSkirt(point);
    }
    return {};
}

/// Limbs are separate tubes that sink into the trunk. Around hips and shoulders both take the normals of one rounded
/// shape, so the light runs across the seam and hides it.
Vec3 AcrossSeams(Vec3 point, Vec3 normal) {
    // The pull of the hips fades in from 0.74 to 0.86 and out from 0.98 to 1.04. The shoulders'
    // starts at 1.28, so a point is never in both zones.
    const float hips = InverseLerp(0.74f, 0.86f, point.y) * InverseLerp(1.04f, 0.98f, point.y);
    const float shoulder = InverseLerp(1.28f, 1.4f, point.y) * InverseLerp(0.1f, 0.15f, std::abs(point.x));
    if (shoulder > 0.f) {
        // Measured from a bar across the shoulders at height 1.4, 0.16 to either side. Below the
        // bar the height is ignored, which makes the shape an upright wall with a rounded top.
        const Vec3 fromJoint(point.x - Clamp(point.x, -0.16f, 0.16f), std::max(point.y - 1.4f, 0.f), point.z + 0.012f);
        return Normalized(Lerp(normal, Normalized(fromJoint), shoulder));
    }
    return Normalized(Lerp(normal, Normalized(point * Vec3(0.4f, 0.f, 1.f)), hips));
}

}  // namespace

void Sculptor::Bind(Rig rig, const std::function<void()>& draw) {
    const auto drawSide = [&](Side side) {
        // For the left side x is negated, so the same drawing lands mirrored and its positions are
        // already on the left when they are weighted.
        const Scope scope = Push(kZero, kIdentity, {float(side), 1.f, 1.f});
        const Index first = VertexCount();
        draw();
        Mesh& mesh = Vertices();
        mesh.influences.resize(VertexCount());
        for (Index i = first; i < VertexCount(); ++i) {
            const Vec3 point = mesh.positions[i];
            mesh.influences[i] = InfluenceOf(rig, side, point);
            // A hanging hand lies at the height of the hips. Without the limit at 1.2 the lower
            // arm would take the hips' normals.
            const bool nearSeam = rig == Rig::Trunk || rig == Rig::Leg || (rig == Rig::Arm && point.y > 1.2f);
            if (nearSeam) mesh.normals[i] = AcrossSeams(point, mesh.normals[i]);
        }
    };
    drawSide(Side::Right);
    // The trunk, head and skirt are drawn once, around the middle; OnSkirt chooses the thigh by x.
    if (rig == Rig::Arm || rig == Rig::Thumb || rig == Rig::Leg) drawSide(Side::Left);
}

void Sculptor::Shell(const Form& form, const Cut& cut) {
    // The sides count a full turn, so a part of one gets its share: 24 sides from -90 to 90
    // degrees make 12 columns.
    const int columns = std::max(1, RoundToInt(float(cut.sides) * (cut.toAngle - cut.fromAngle) / 360.f));
    const std::vector<float>& heights = form.Heights();

    // Every column has a corner for each ring of the form. Those beyond an edge fall together on it, and Sheet leaves
    // out the faces between them.
    Grid rows(heights.size());
    std::vector<Corner> fold;
    for (int column = 0; column <= columns; ++column) {
        const float angle = Lerp(cut.fromAngle, cut.toAngle, float(column) / float(columns));
        const float low = std::max(cut.low.At(angle), heights.front());
        // Where the edges cross, the upper gives way and the column has no height.
        const float high = std::max(cut.high.At(angle), low);
        // A closed shell with ridges needs an even number of columns. Otherwise its first column
        // would be flat and its last raised, and the two would not meet.
        const bool raised = cut.ridges > 0.f && column % 2 == 1;
        for (std::size_t row = 0; row < heights.size(); ++row) {
            const float y = Clamp(heights[row], low, high);
            rows[row].push_back({form.At(y, angle, cut.lift + (raised ? cut.ridges : 0.f)), form.Normal(y, angle),
                                 raised ? 1.12f : 1.f});
        }
        // The fold ends 3 mm beneath the form's surface, so no gap shows under the hem.
        fold.push_back({form.At(low, angle, -0.003f), form.Normal(low, angle), kInsideShade});
    }
    if (cut.hem) rows.insert(rows.begin(), fold);
    Sheet(rows);
    if (!cut.lined) return;

    // Reversing each row turns the faces round, and the normals are negated to match.
    for (std::vector<Corner>& row : rows) {
        std::ranges::reverse(row);
        for (Corner& corner : row) corner = {corner.position, -corner.normal, kInsideShade};
    }
    rows.resize(rows.size() / 2 + 1);  // only the lower half can be seen into
    Sheet(rows);
}

// Needs at least one row. Three corners across let a row follow the curve of the form.
void Sculptor::Patch(const Form& form, const std::vector<Span>& rows, float lift) {
    Grid grid;
    const auto addRow = [&](const Span& span) {
        auto& row = grid.emplace_back();
        for (const float x : {span.left, (span.left + span.right) / 2.f, span.right})
            row.push_back(OnFront(form, {x, span.y}, lift));
    };
    addRow(rows.front());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const Span &below = rows[i - 1], &above = rows[i];
        // A row at each ring that is crossed, or the surface would poke through.
        for (const float y : form.Heights()) {
            // Only rings strictly between the two rows count, so no row is doubled. For rows at 1
            // and 1.2, a ring at 1.05 gives t = 0.25 and edges a quarter of the way up.
            const float t = InverseLerp(below.y, above.y, y);
            if (t > 0.f && t < 1.f) addRow({y, Lerp(below.left, above.left, t), Lerp(below.right, above.right, t)});
        }
        addRow(above);
    }
    Sheet(grid);
}

// The second row repeats the centre, so one triangle of each cell has no area and Sheet drops it.
// The rim turns from +x towards +y, which makes the faces look forwards.
void Sculptor::Spot(const Form& form, Vec2 center, Vec2 radii, float lift, int sides) {
    Grid grid(2);
    for (int i = 0; i <= sides; ++i) {
        const float turn = 2.f * kPi * float(i) / float(sides);
        grid[0].push_back(OnFront(form, center + radii * Vec2(std::cos(turn), std::sin(turn)), lift));
        grid[1].push_back(OnFront(form, center, lift));
    }
    Sheet(grid);
}

void Sculptor::Stroke(const Form& form, const std::vector<Vec3>& points, float lift) {
    Grid grid(2);
    for (const Vec3 point : points) {
        grid[0].push_back(OnFront(form, {point.x, point.y - point.z}, lift));
        grid[1].push_back(OnFront(form, {point.x, point.y + point.z}, lift));
    }
    Sheet(grid);
}

Sculptor::Corner Sculptor::OnFront(const Form& form, Vec2 point, float lift) {
    const float angle = form.AngleAt(point);
    return {form.At(point.y, angle, lift), form.Normal(point.y, angle)};
}

// Every row must have as many corners as the first. Vertices are made when a face first needs
// them, so neighbouring faces share them and corners used only by empty triangles leave none
// behind.
void Sculptor::Sheet(const Grid& rows) {
    const Scope scope = Push();
    const Color color = pen.color;
    constexpr Index kNone = ~Index(0);
    const std::size_t width = rows.front().size();
    std::vector<Index> made(rows.size() * width, kNone);

    const auto corner = [&](std::size_t at) -> const Corner& { return rows[at / width][at % width]; };
    const auto vertex = [&](std::size_t at) {
        // Shaded from the colour saved at the start, so shades do not build up from corner to
        // corner.
        pen.color = color.Shaded(corner(at).shade);
        if (made[at] == kNone) made[at] = Vertex(corner(at).position, corner(at).normal);
        return made[at];
    };
    const auto triangle = [&](std::size_t a, std::size_t b, std::size_t c) {
        const Vec3 origin = corner(a).position;
        // This test comes before any vertex is made. The length of the cross product is twice the
        // area.
        if (SqrLength(Cross(corner(b).position - origin, corner(c).position - origin)) < 1e-16f) return;
        // Separate variables fix the order in which vertices are made; the order of evaluating
        // function arguments is not fixed.
        const Index first = vertex(a), second = vertex(b), third = vertex(c);
        Face(first, second, third);
    };

    for (std::size_t at = 0; at + width < made.size(); ++at) {
        if (at % width == width - 1) continue;
        // The diagonals of the two halves mirror each other, to keep a symmetric shape symmetric.
        if (at % width < width / 2) {
            triangle(at, at + 1, at + width + 1);
            triangle(at, at + width + 1, at + width);
        } else {
            triangle(at, at + 1, at + width);
            triangle(at + 1, at + width + 1, at + width);
        }
    }
}

}  // namespace art
