/*
 * Turns a vehicle's data file into a BodyDesign. Lower body, cabin and box share a plan, read by
 * ReadPlan, and then get their rows from one of two fixed sections, which the data leans, rounds
 * or scales. Features are read recursively, details under their parent, and a repeated one is
 * written out as separate features. Conditions that later geometry relies on, such as rising
 * curves and convex outlines, are checked here with Require.
 */
#include "art/vehicles/body/BodyDesign.h"

#include "engine/data/DataFile.h"

namespace art {

using namespace engine;

namespace {

/// The section of every lower body, as (level, metres drawn in): a tucked sill, a hollow door, a crease and a shoulder.
constexpr Vec2 kBodySection[] = {{0.f, 0.05f},    {0.07f, 0.016f}, {0.18f, 0.026f}, {0.32f, 0.022f},
                                 {0.46f, 0.009f}, {0.6f, 0.003f},  {0.74f, 0.f},    {0.78f, 0.003f},
                                 {0.88f, 0.024f}, {0.96f, 0.052f}, {1.f, 0.095f}};
/// The section of a cabin or box, as (level, share of the lean, share of the rounding into the roof).
constexpr Vec3 kCabinSection[] = {{0.f, 0.f, 0.f},       {0.3f, 0.3f, 0.f},     {0.6f, 0.66f, 0.f}, {0.85f, 1.f, 0.f},
                                  {0.94f, 1.13f, 0.16f}, {0.985f, 1.2f, 0.52f}, {1.f, 1.22f, 1.f}};

// A curve needs at least one point, and x must not fall from one point to the next; equal
// neighbours pass.
Curve SmoothCurve(const DataNode& node) {
    const auto points = node.List<Vec2>();
    node.Require(!points.empty() && std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; }),
                 "points in rising order");
    return Curve::Smooth(points);
}

HullShape::Corner ReadCorner(const DataNode& node) {
    return {node.At(0).Positive(), node.At(1).Float(2.f, 12.f)};
}

// Reads what lower and upper bodies have in common. The rows are left empty for the caller to
// fill, and the floor is set for a lower body alone.
HullShape ReadPlan(const DataNode& node) {
    HullShape shape;
    node.Read("front", shape.front);
    node.Read("rear", shape.rear);
    // The front lies towards +z, so the rear must have the smaller z.
    node["rear"].Require(shape.rear < shape.front, "a z behind the front");
    // The data gives the full width, while hulls are measured from the centre line.
    shape.halfWidth = node["width"].Positive() * 0.5f;
    node.ReadOptional("taper", shape.taper);
    node.ReadOptional("waist", shape.waist);
    node.ReadOptional("crown", shape.crown);
    node.ReadOptional("ridge", shape.ridge);
    shape.frontCorner = ReadCorner(node["frontCorner"]);
    shape.rearCorner = ReadCorner(node["rearCorner"]);
    shape.top = SmoothCurve(node["top"]);
    return shape;
}

HullShape ReadLowerBody(const DataNode& node) {
    HullShape shape = ReadPlan(node);
    shape.floor = SmoothCurve(node["floor"]);
    const Curve nose = SmoothCurve(node["nose"]), tail = SmoothCurve(node["tail"]);
    const float shoulder = node["shoulder"].Or(1.f);
    // Each row is a level and how far the sides, the nose and the tail are drawn in there. The
    // shoulder scales the sides of the whole section: at 0.5 the top row's 0.095 becomes 0.0475.
    // Nose and tail follow their own curves, evaluated at the same level.
    for (const Vec2 row : kBodySection)
        shape.rows.push_back({row.x, row.y * shoulder, nose.Evaluate(row.x), tail.Evaluate(row.x)});
    return shape;
}

HullShape ReadUpperBody(const DataNode& node) {
    HullShape shape = ReadPlan(node);
    const Vec3 lean = node["lean"].As<Vec3>(), rounding = node["rounding"].As<Vec3>();
    for (const Vec3 row : kCabinSection) {
        // The components are the insets of the sides, the front and the rear. With a lean of 0.2
        // and a rounding of 0.1, a side is in by 0.226 + 0.016 = 0.242 at level 0.94, and by 0.244
        // + 0.1 = 0.344 at the roof.
        const Vec3 inset = lean * row.y + rounding * row.z;
        shape.rows.push_back({row.x, inset.x, inset.y, inset.z});
    }
    return shape;
}

// Walks the corners and compares each turn with the winding of the whole, so either direction of
// drawing will do. The small tolerance lets through corners that are straight but for rounding.
// Fewer than three points are refused at the end.
bool IsConvex(const Outline& outline) {
    const float winding = Sign(SignedArea(outline));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()], c = outline[(i + 2) % outline.size()];
        if (Cross2(b - a, c - b) * winding < -1e-5f) return false;
    }
    return outline.size() >= 3;
}

// Takes the first of "oval", "box" and "shape" that is there. An oval is a centre followed by its
// size, a box two opposite corners. Both are convex as built, so the check is left to free shapes.
Outline ReadOutline(const DataNode& node) {
    if (node.Has("oval")) {
        const Vec4 oval = node["oval"].As<Vec4>();
        // Larger ovals get more corners, as theirs would show.
        Outline outline = Ellipse({oval.z, oval.w}, std::max(oval.z, oval.w) > 0.07f ? 16 : 10);
        for (Vec2& point : outline) point += Vec2(oval);
        return outline;
    }
    if (node.Has("box")) {
        const Vec4 box = node["box"].As<Vec4>();
        return {{box.x, box.y}, {box.z, box.y}, {box.z, box.w}, {box.x, box.w}};
    }
    Outline outline = node["shape"].List<Vec2>();
    node["shape"].Require(IsConvex(outline), "the corners of a convex shape");
    return outline;
}

std::optional<Finish> OptionalFinish(const DataNode& node) {
    return node.Exists() ? std::optional(node.As<Finish>()) : std::nullopt;
}

/// A feature with "repeat": [count, step across, step up] stands for several.
void ReadFeatures(const DataNode& list, const Feature* parent, std::vector<Feature>& features) {
    using View = Feature::View;
    for (const DataNode& node : list.OptionalItems()) {
        Feature feature;
        // Details take their parent's view, so their outlines are in the same measures as the
        // parent's.
        feature.view =
            parent ? parent->view
                   : node["view"].Enum<View>(
                         {{"front", View::Front}, {"rear", View::Rear}, {"side", View::Side}, {"top", View::Top}});
        // A detail needs no zone of its own, being cut from its parent's piece. A feature of its
        // own lies on the lower body, on top or on the wall by its view, unless "on" says
        // otherwise.
        feature.zones = parent ? kOutside : feature.view == View::Top ? kBodyTop : kBodyWall;
        if (node.Has("on"))
            feature.zones = node["on"].Enum<unsigned>({{"body", kBody},
                                                       {"cabin", kCabinWall},
                                                       {"roof", kCabinWall | kRoof},
                                                       {"cargo", kCargoWall},
                                                       {"both", kBodyWall | kCabinWall}});
        feature.outline = ReadOutline(node);
        feature.finish = OptionalFinish(node["finish"]);
        if (feature.finish && feature.finish->lamp != Lamp::None) feature.finish->roundLens = node.Has("oval");
        feature.distant = OptionalFinish(node["distant"]);
        feature.border = OptionalFinish(node["border"]);
        node.ReadOptional("round", feature.round);
        node.ReadOptional("depth", feature.depth);
        node.ReadOptional("borderWidth", feature.borderWidth);
        // The recursion passes this feature as the parent, so its view must be settled by now.
        ReadFeatures(node["details"], &feature, feature.details);

        const Vec3 repeat = node["repeat"].Or(Vec3(1, 0, 0));
        // The copy is stored before the outline moves on, so the first stays where it was drawn:
        // [3, 0.1, 0] on a box from x = 0.2 gives boxes from 0.2, 0.3 and 0.4. The count is cut to
        // a whole number, and one below 1 yields nothing.
        for (int i = 0; i < int(repeat.x); ++i) {
            features.push_back(feature);
            for (Vec2& point : feature.outline) point += Vec2(repeat.y, repeat.z);
        }
    }
}

WheelLayout ReadWheels(const DataNode& node) {
    // Filled by position, in the order in which WheelLayout declares its fields; those not named
    // here keep their defaults until they are read below.
    WheelLayout wheels{node["frontAxle"].Float(), node["rearAxle"].Float(), node["track"].Positive(),
                       node["radius"].Positive(), node["width"].Positive()};
    node.ReadOptional("archGap", wheels.archGap);
    node.ReadOptional("flare", wheels.flare);
    node.ReadOptional("archFinish", wheels.archFinish);
    return wheels;
}

Glazing ReadGlazing(const DataNode& node) {
    Glazing glazing;
    // The one field that must be given, since where the side glass ends depends on the cabin. The
    // others have defaults in Glazing.
    node.Read("sideEnd", glazing.sideEnd);
    TARVANE_READ_OPTIONAL_FIELDS(node, glazing, sill, header, sideHeader, pillar, kick, posts, rear, surround);
    return glazing;
}

TrunkDesign ReadTrunk(const DataNode& node) {
    using Kind = TrunkDesign::Kind;
    // Filled by position. All but the first are floats, so a change in the order of TrunkDesign's
    // fields would compile and mix up the numbers.
    return {node["kind"].Enum<Kind>({{"boot", Kind::Boot}, {"hatch", Kind::Hatch}, {"tailgate", Kind::Tailgate}}),
            node["width"].Positive() * 0.5f,
            node["sill"].Positive(),
            node["front"].Float(),
            node["floor"].Positive(),
            node["bulkhead"].Float(),
            node["angle"].Float(-120.f, 120.f)};
}

CabinDesign ReadInterior(const DataNode& node) {
    CabinDesign cabin{node["seat"].As<Vec3>(), {}, node["upholstery"].As<Color>()};
    // Left empty when absent, which tells a van from a hatch with seats in the rear, and makes
    // RearZ() fall back on the front seat.
    if (node.Has("rearSeat")) cabin.rearSeat = node["rearSeat"].Float();
    return cabin;
}

}  // namespace

void ReadData(const DataNode& node, Fitting& fitting) {
    // A path with points marks a tube and an empty one a block, so a tube needs at least one
    // stretch between two points.
    if (node.Has("tube")) {
        node.Read("tube", fitting.path);
        node["tube"].Require(fitting.path.size() >= 2, "at least two points");
    } else {
        node.Read("block", fitting.center);
        node.Read("size", fitting.size);
    }
    node.ReadOptional("radius", fitting.radius);
    node.Read("finish", fitting.finish);
    node.ReadOptional("repeat", fitting.repeat);
}

void ReadData(const DataNode& node, BodyDesign& design) {
    design.body = ReadLowerBody(node["body"]);
    design.cabin = ReadUpperBody(node["cabin"]);
    if (node.Has("cargo")) design.cargo = ReadUpperBody(node["cargo"]);
    design.wheels = ReadWheels(node["wheels"]);
    design.glazing = ReadGlazing(node["glazing"]);
    design.trunk = ReadTrunk(node["trunk"]);
    design.interior = ReadInterior(node["interior"]);
    // No parent: these are the features drawn on the body itself.
    ReadFeatures(node["features"], nullptr, design.features);
    node.ReadOptional("fittings", design.fittings);
    node.Read("handles", design.handles);
    // Bumpers and plates are pairs, the front one first.
    design.frontBumper = node["bumpers"].At(0).Positive();
    design.rearBumper = node["bumpers"].At(1).Positive();
    design.frontPlate = node["plates"].At(0).Positive();
    design.rearPlate = node["plates"].At(1).Positive();
    node["mirrors"].ReadOptional("scale", design.mirrorScale);
    node["mirrors"].ReadOptional("finish", design.mirrorFinish);
}

Outline Rounded(const Outline& outline, float radius, int steps) {
    if (radius <= 0.f || steps < 1) return outline;
    // Below half, so that the cuts from both ends of an edge cannot meet: an edge of 1 m keeps at
    // least 0.1 m in its middle, however large the radius.
    constexpr float kMostOfAnEdge = 0.45f;
    Outline rounded;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 corner = outline[i];
        const auto towards = [&](Vec2 other) {
            return MoveTowards(corner, other, std::min(radius, Distance(corner, other) * kMostOfAnEdge));
        };
        const Vec2 from = towards(outline[(i + outline.size() - 1) % outline.size()]),
                   to = towards(outline[(i + 1) % outline.size()]);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            // A quadratic Bézier curve with the old corner as its control point. It leaves and
            // joins the edges along their own direction, so a convex outline stays convex. Each
            // corner becomes steps + 1 points: a square in 2 steps has 12.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

}  // namespace art
