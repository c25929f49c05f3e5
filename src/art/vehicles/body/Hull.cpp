/*
 * Builds the right half of a vehicle volume as painted facets. A column, from 0 at the front
 * centre line to 3 at the rear one, and a row together name a point of the wall, which At places
 * in metres. The wall's normals, the chart's lengths and the search for a column are derived from
 * At by sampling it. Skin strings such points into ribs and joins neighbouring ribs with quads. A
 * hull that stands on a base takes its floor from the base's top, so the base's shape has to be
 * final first.
 */
#include "art/vehicles/body/Hull.h"

namespace art {

using namespace engine;

namespace {

constexpr float kLastColumn = 3.f;
/// Metres by which a hull reaches into the one it stands on, so that no gap opens between them.
constexpr float kSink = 0.025f;
/// The ridge rises between these shares of the half width.
constexpr float kRidgeFoot = 0.64f, kRidgeCrest = 0.5f;

/// For 0..1 from the middle of an end to the side: the share of the half width, and of the corner's length left to the
/// end.
Vec2 RoundCorner(const HullShape::Corner& corner, float progress) {
    // At the middle of a corner of squareness 3, sine and cosine are both 0.707, reach is 0.891
    // and the result is 0.794, 0.794. With squareness 2 reach is 1 and the point stays on the
    // circle.
    const float angle = progress * kPi * 0.5f;
    // Rounding can take the cosine of a right angle just below zero, and pow of a negative base
    // with a fractional exponent is not a number.
    const Vec2 circle = glm::max(Vec2(std::sin(angle), std::cos(angle)), 0.f);
    // Cast along the circle's radius, which spreads the columns more evenly than the curve's own parameter would.
    const float reach = std::pow(std::pow(circle.x, corner.squareness) + std::pow(circle.y, corner.squareness),
                                 1.f / corner.squareness);
    return circle / reach;
}

void AddTriangle(Surface& surface, const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c, Zone zone) {
    constexpr float kSliver = 1e-6f;  // m²
    // The cross product's length is twice the triangle's area. Ribs that run into the centre line
    // repeat points, and the triangles between those have no area and are dropped here.
    if (Length(Cross(b.position - a.position, c.position - a.position)) > kSliver)
        surface.push_back({{a, b, c}, finishes::kPaint, zone});
}

/// As one facet where it is flat, since that leaves fewer pieces when it is cut.
void AddQuad(Surface& surface, const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c,
             const SurfacePoint& d, Zone zone) {
    constexpr float kFlatness = 0.0016f;  // metres
    const Vec3 first = Normalized(Cross(b.position - a.position, c.position - a.position));
    const Vec3 second = Normalized(Cross(c.position - a.position, d.position - a.position));
    // How far each triangle's odd corner stands off the plane of the other one. Both are measured,
    // since the two planes differ once the quad is warped.
    const float warp =
        std::max(std::abs(Dot(first, d.position - a.position)), std::abs(Dot(second, b.position - a.position)));
    // The facet keeps its four corners only if both halves face nearly the same way and the warp
    // is under 1.6 mm. Otherwise it is folded along the diagonal from a to c.
    if (Dot(first, second) > 0.9f && warp < kFlatness) return surface.push_back({{a, b, c, d}, finishes::kPaint, zone});
    AddTriangle(surface, a, b, c, zone);
    AddTriangle(surface, a, c, d, zone);
}

}  // namespace

// Each stretch leaves out its own end, because the next one starts there; the last column is added
// by hand. With 2 corner steps and 4 side steps the result is 0, 0.5, 1, 1.25, 1.5, 1.75, 2, 2.5,
// 3.
std::vector<float> HullGrid::EvenColumns(int cornerSteps, int sideSteps) {
    std::vector<float> columns;
    for (int stretch = 0; stretch < 3; ++stretch) {
        const int steps = stretch == 1 ? sideSteps : cornerSteps;
        for (int i = 0; i < steps; ++i) columns.push_back(float(stretch) + float(i) / float(steps));
    }
    columns.push_back(kLastColumn);
    return columns;
}

Hull::Hull(const HullShape& shape, const Hull* base) : shape_(shape), base_(base) {
    // One row, a third of the way up the list, gives the chart's lengths for every row. A column
    // therefore has the same distance from the front at any height, and a line of constant
    // distance runs straight up a rib.
    const int middle = int(shape.rows.size()) / 3;
    std::vector<Vec2> girth;
    Vec3 last = At(0.f, middle);
    for (const float column : HullGrid::EvenColumns(24, 8)) {
        const Vec3 point = At(column, middle);
        girth.emplace_back(column, (girth.empty() ? 0.f : girth.back().y) + Length(Flat(point - last)));
        last = point;
    }
    girth_ = Curve::Linear(girth);
    wallHeight_ = At(1.5f, int(shape.rows.size()) - 1).y - At(1.5f, 0).y;
}

// The crown is a parabola: whole on the centre line, three quarters at half the width, nothing at
// the side. The ridge is whole up to half the width, half as high at a share of 0.57 and gone from
// 0.64 outwards.
float Hull::TopAt(float x, float z) const {
    const float across = std::abs(x) / shape_.halfWidth;
    return shape_.top.Evaluate(z) + shape_.crown * (1.f - across * across) +
           shape_.ridge * SmoothStep(0.f, 1.f, InverseLerp(kRidgeFoot, kRidgeCrest, across));
}

Vec3 Hull::TopNormal(float x, float z) const {
    constexpr float kStep = 0.04f;
    // Differences of heights 4 cm to either side, taken as low minus high, so that the normal
    // leans away from the rising side.
    return Normalized(
        {TopAt(x - kStep, z) - TopAt(x + kStep, z), 2.f * kStep, TopAt(x, z - kStep) - TopAt(x, z + kStep)});
}

Vec3 Hull::At(float column, int row) const {
    return At(column, shape_.rows[row]);
}

Vec3 Hull::At(float column, const HullShape::Row& row) const {
    const float nose = shape_.front - row.front, tail = shape_.rear + row.rear;
    // On a short roof the corners give way rather than meet.
    const float room = std::min(1.f, 0.8f * (nose - tail) / (shape_.frontCorner.length + shape_.rearCorner.length));
    // The outline is 1 m long and both corners 0.6 m: room is 0.8 / 1.2 = 0.67, each corner
    // shrinks to 0.4 m and 0.2 m of straight side is left.
    const float sideFront = nose - shape_.frontCorner.length * room, sideRear = tail + shape_.rearCorner.length * room;
    float share = 1.f, z = Lerp(sideFront, sideRear, column - 1.f);
    if (column < 1.f || column > 2.f) {
        const bool front = column < 1.f;
        const HullShape::Corner& corner = front ? shape_.frontCorner : shape_.rearCorner;
        const Vec2 round = RoundCorner(corner, front ? column : kLastColumn - column);
        share = round.x;
        z += round.y * room * (front ? corner.length : -corner.length);
    }
    // 1 at the hull's front, 0 in its middle and -1 at its rear. It is measured on the whole hull
    // and not on this row, so the rows narrow alike at the same z.
    const float offCentre = 2.f * InverseLerp(shape_.rear, shape_.front, z) - 1.f;
    const float pinch = 1.f - SmoothStep(0.f, 1.f, std::abs(offCentre) * 1.6f);
    const float x = share * (shape_.halfWidth - row.side - shape_.taper * offCentre * offCentre - shape_.waist * pinch);
    // The base is sampled at the finished x and z, so the lower edge follows the crown and ridge
    // it stands on. This must come after x is known.
    const float floor = base_ ? base_->TopAt(x, z) - kSink : shape_.floor.Evaluate(z);
    return {x, Lerp(floor, TopAt(x, z), row.level), z};
}

float Hull::ColumnAt(float z, float level) const {
    const auto& rows = shape_.rows;
    // The search leaves out the first and the last row. `above` then has a row beneath it, and a
    // level past the others falls to the last pair. The shape needs at least two rows, with rising
    // levels.
    const auto above =
        std::find_if(rows.begin() + 1, rows.end() - 1, [&](const HullShape::Row& row) { return row.level >= level; });
    const HullShape::Row& below = *(above - 1);
    const float t = InverseLerp(below.level, above->level, level);
    const HullShape::Row row{level, Lerp(below.side, above->side, t), Lerp(below.front, above->front, t),
                             Lerp(below.rear, above->rear, t)};
    float ahead = 0.f, behind = kLastColumn;
    // z falls as the column rises, so each halving keeps the wanted place between `ahead` and
    // `behind`. After 14 of them the gap is 3 / 16384, about 0.0002 of a column. A z in front of
    // the hull gives 0.
    for (int halvings = 0; halvings < 14; ++halvings) {
        const float middle = (ahead + behind) * 0.5f;
        (At(middle, row).z > z ? ahead : behind) = middle;
    }
    return ahead;
}

SurfacePoint Hull::WallPoint(float column, int row) const {
    constexpr float kStep = 0.02f;
    const int topRow = int(shape_.rows.size()) - 1;
    const Vec3 position = At(column, row);
    const bool onCentreLine = column <= 0.f || column >= kLastColumn;
    // On the centre line the sideways direction is fixed, which leaves the normal without a share
    // across the vehicle, and the mirrored half meets this one without a crease.
    const Vec3 around =
        onCentreLine ? (column <= 0.f ? kRight : kLeft) : At(column + kStep, row) - At(column - kStep, row);
    // The longer of the two neighbouring rows weighs more, which keeps broad panels flat up to a tight crease.
    const Vec3 upwards = At(column, std::min(row + 1, topRow)) - At(column, std::max(row - 1, 0));
    Vec3 normal = Normalized(Cross(around, upwards));
    // The top row is shared by the wall and the top. Leaning its normal mostly towards the top's
    // rounds the shading over that edge.
    if (row == topRow) normal = Normalized(Lerp(normal, TopNormal(position.x, position.z), 0.75f));
    return {position, normal, {FromFront(column), FromRear(column), shape_.rows[row].level * wallHeight_}};
}

Surface Hull::Skin(const HullGrid& grid, Zone wall, Zone top) const {
    std::vector<int> rows = grid.rows;
    for (int row = 0; grid.rows.empty() && row < std::ssize(shape_.rows); ++row) rows.push_back(row);

    // Each rib climbs the wall and then crosses the top to the centre line.
    const auto rib = [&](float column) {
        std::vector<SurfacePoint> points;
        for (const int row : rows) points.push_back(WallPoint(column, row));
        const SurfacePoint edge = points.back();
        for (const float line : grid.topLines) {
            const float x = line * shape_.halfWidth, z = edge.position.z;
            // Where the outline is narrower than the line, the edge is repeated. Each rib so has
            // the same number of points, which the pairing below depends on.
            points.push_back(x < edge.position.x ? SurfacePoint{{x, TopAt(x, z), z}, TopNormal(x, z), edge.chart}
                                                 : edge);
        }
        return points;
    };

    Surface skin;
    std::vector<SurfacePoint> ahead = rib(grid.columns.front());
    for (std::size_t column = 1; column < grid.columns.size(); ++column) {
        const std::vector<SurfacePoint> behind = rib(grid.columns[column]);
        for (std::size_t i = 1; i < behind.size(); ++i) {
            // Going rearwards first and then up makes the facet's corners turn so that it faces
            // outwards. With 4 rows and 3 top lines, steps 1 to 3 are wall and 4 to 6 are top.
            AddQuad(skin, ahead[i - 1], behind[i - 1], behind[i], ahead[i], i < rows.size() ? wall : top);
        }
        ahead = behind;
    }
    return skin;
}

}  // namespace art
