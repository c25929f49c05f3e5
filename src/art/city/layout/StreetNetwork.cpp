/*
 * Turns the plan's street lines into a graph of one-way ways, junctions and blocks that refer to
 * each other by index. Each stretch between two junctions becomes two ways stored side by side, so
 * index ^ 1 is the opposite direction, and a way's kerb, frontage and block lie on its right.
 * NetworkBuilder writes straight into the network's vectors, and its steps depend on their order:
 * exits are sorted before corners are turned, ways trimmed before kerbs are joined, and blocks
 * traced before surfaces are chosen. Offset, Bend and Arc supply the geometry.
 */
#include "art/city/layout/StreetNetwork.h"

#include <fmt/format.h>

#include "engine/data/DataFile.h"

namespace art::city {

using namespace engine;

namespace {

constexpr float kSampleSpacing = 7.f;
constexpr float kLongestSegment = 45.f;
constexpr float kCornerRadius = 5.5f;
constexpr float kShortestStreet = 20.f;
constexpr float kSameJunction = 3.f;

/// A Hermite spline whose tangents lean towards the shorter neighbouring span, so that straight runs stay straight.
Path2 Spline(const StreetPlan& street) {
    const int count = int(street.points.size());
    const auto point = [&](int i) {
        // A loop wraps around, while an open street repeats its end points.
        return street.points[size_t(street.loop ? (i + count) % count : Clamp(i, 0, count - 1))];
    };
    const auto tangent = [&](int i) {
        const Vec2 before = point(i) - point(i - 1), after = point(i + 1) - point(i);
        const Vec2 blend = Normalized(before) * Length(after) + Normalized(after) * Length(before);
        // At the end of an open street one neighbouring span is zero and the blend gives no
        // direction, so the sum is used, which is then simply the other span.
        return Normalized(SqrLength(blend) > 0.f ? blend : before + after);
    };
    std::vector<Vec2> samples{point(0)};
    for (int i = 0; i < (street.loop ? count : count - 1); ++i) {
        const float span = Distance(point(i), point(i + 1));
        // The tangents become the inner control points of a cubic Bezier curve, a third of the
        // span from either end.
        const Vec2 a = point(i), d = point(i + 1), b = a + tangent(i) * span / 3.f, c = d - tangent(i + 1) * span / 3.f;
        const int steps = CeilToInt(span / kSampleSpacing);
        // Starts at 1, because the span before has already added its end. A span of 30 m gets 5
        // steps.
        for (int step = 1; step <= steps; ++step) {
            const float t = float(step) / float(steps), u = 1.f - t;
            samples.push_back(a * (u * u * u) + b * (3.f * u * u * t) + c * (3.f * u * t * t) + d * (t * t * t));
        }
    }
    return Path2(samples);
}

/// Drops the points that neither a bend nor a change of slope needs.
Path2 Simplified(const Path2& path, const Land& land) {
    // Metres of error allowed along x, y and z, strictest in height. They are judged together:
    // 0.08 along x with 0.012 in height gives 0.64 + 0.64 and fails, though either alone would
    // pass.
    constexpr Vec3 kTolerance(0.1f, 0.015f, 0.1f);
    const std::vector<Vec2>& points = path.Points();
    const auto spans = [&](size_t from, size_t to) {
        const float length = path.Distances()[to] - path.Distances()[from];
        for (size_t i = from + 1; i < to; ++i) {
            const float t = (path.Distances()[i] - path.Distances()[from]) / length;
            const Vec3 error = Lerp(land.Drape(points[from]), land.Drape(points[to]), t) - land.Drape(points[i]);
            if (SqrLength(error / kTolerance) > 1.f) return false;
        }
        return length <= kLongestSegment;
    };
    std::vector<Vec2> kept{points.front()};
    // Stretches each segment until it fails, then keeps the last point that passed and goes on
    // from there. `to` starts two ahead, since neighbours have no point between them to drop.
    for (size_t from = 0, to = 2; to < points.size(); ++to) {
        if (spans(from, to)) continue;
        from = to - 1;
        kept.push_back(points[from]);
    }
    kept.push_back(points.back());
    return Path2(kept);
}

/// Where two lines meet, as multiples of their directions. Nothing for lines that are nearly parallel.
std::optional<Vec2> Meet(Vec2 a, Vec2 aDirection, Vec2 b, Vec2 bDirection) {
    const float cross = Cross2(aDirection, bDirection);
    // Refuses angles with a sine below 0.2, about 11.5 degrees, where the division would throw the
    // meeting point far off or fail.
    if (cross * cross < 0.04f * SqrLength(aDirection) * SqrLength(bDirection)) return std::nullopt;
    return Vec2(Cross2(b - a, bDirection), Cross2(b - a, aDirection)) / cross;
}

std::vector<Vec2> Crossings(const Path2& first, const Path2& second) {
    constexpr float kSlack = 1e-3f;
    std::vector<Vec2> crossings;
    const std::vector<Vec2>&a = first.Points(), &b = second.Points();
    for (size_t i = 1; i < a.size(); ++i) {
        for (size_t j = 1; j < b.size(); ++j) {
            // Segments are about 7 m long, so two that cross can't have ends more than 21 m apart.
            // This only saves work.
            if (SqrLength(a[i] - b[j]) > 9.f * kSampleSpacing * kSampleSpacing) continue;
            const auto t = Meet(a[i - 1], a[i] - a[i - 1], b[j - 1], b[j] - b[j - 1]);
            // The slack catches a crossing right at the joint of two segments. It may then be
            // found twice, and JunctionAt makes one junction of it.
            if (t && std::min(t->x, t->y) > -kSlack && std::max(t->x, t->y) < 1.f + kSlack)
                crossings.push_back(Lerp(a[i - 1], a[i], t->x));
        }
    }
    return crossings;
}

/// The steps from the plan to the finished network, in order.
class NetworkBuilder {
public:
    NetworkBuilder(const CityPlan& plan, StreetNetwork& network)
        : plan_(plan), ways_(network.ways), junctions_(network.junctions), blocks_(network.blocks) {}

    void CutStreets() {
        std::vector<Path2> lines;
        for (const StreetPlan& street : plan_.streets) lines.push_back(Spline(street));
        std::vector<std::map<float, int>> stops(lines.size());
        for (size_t a = 0; a < lines.size(); ++a) {
            for (size_t b = a + 1; b < lines.size(); ++b) {
                for (const Vec2 crossing : Crossings(lines[a], lines[b])) {
                    const int junction = JunctionAt(crossing);
                    // The distance is measured to the junction and not to the crossing, so
                    // crossings merged into one junction share one key in the map.
                    for (const size_t line : {a, b})
                        stops[line][lines[line].Nearest(junctions_[size_t(junction)].position)] = junction;
                }
            }
        }
        // Cutting waits until all pairs have been compared, since any later street can add a stop
        // to an earlier one.
        for (size_t line = 0; line < lines.size(); ++line) CutStreet(int(line), lines[line], stops[line]);
    }

    void SortExits() {
        for (Junction& junction : junctions_) {
            // Headings grow clockwise, so the minus sorts the exits anticlockwise. Whoever arrives
            // from the exit at 180 degrees drives towards 0, and the next exit, say at 90, is on
            // the right. The last exit wraps around to the first.
            std::ranges::sort(junction.exits, {}, [&](int way) { return -HeadingOf(Leaving(way)); });
            for (size_t i = 0; i < junction.exits.size(); ++i)
                way(StreetNetwork::Opposite(junction.exits[i])).rightTurn =
                    junction.exits[(i + 1) % junction.exits.size()];
        }
    }

    void TrimToMouths() {
        std::vector<float> setbacks;
        // All setbacks are measured before any way is cut, because Setback reads the centre lines
        // of the neighbours.
        for (int i = 0; i < int(ways_.size()); ++i) setbacks.push_back(Setback(i));
        for (size_t i = 0; i < ways_.size(); i += 2) {
            const Path2& whole = ways_[i].centre;
            // The setback at the far end is that of the opposite way, which starts there.
            const float from = setbacks[i], to = whole.Length() - setbacks[i + 1];
            if (to - from < kShortestStreet)
                throw DataError(fmt::format(
                    "city/plan.json: streets: expected more room between the junctions of {} near [{:.0f}, {:.0f}]",
                    plan_.streets[size_t(ways_[i].street)].name, whole.Front().x, whole.Front().y));
            ways_[i].centre = Simplified(whole.Slice(from, to, 2.f), plan_.land);
            // Reversing the simplified line, instead of simplifying twice, gives both directions
            // exactly the same points.
            ways_[i + 1].centre = ways_[i].centre.Reversed();
        }
        for (Way& way : ways_) {
            way.kerb = Offset(way.centre, way.HalfWidth());
            way.frontage = Offset(way.centre, way.HalfWidth() + kPavementWidth);
        }
    }

    void RoundCorners() {
        for (Way& in : ways_) {
            const Way& out = way(in.rightTurn);
            const Junction& junction = junctions_[size_t(in.to)];
            if (junction.roundabout) {
                const auto round = [&](const Path2& from, const Path2& to, float radius) {
                    std::vector<Vec2> arc = Arc(junction.position, radius, from.Back(), to.Front());
                    // The ways end near the circle but not quite on it. Taking over their own end
                    // points leaves no gap in the kerb.
                    arc.front() = from.Back();
                    arc.back() = to.Front();
                    return arc;
                };
                in.cornerKerb = round(in.kerb, out.kerb, kRoundaboutRadius);
                in.cornerFrontage = round(in.frontage, out.frontage, kRoundaboutRadius + kPavementWidth + 1.f);
                continue;
            }
            const Vec2 arriving = in.centre.DirectionAt(kInfinity), leaving = out.centre.DirectionAt(0.f);
            in.cornerKerb = Bend(in.kerb.Back(), arriving, out.kerb.Front(), leaving, 4);
            in.cornerFrontage = {in.frontage.Back(), out.frontage.Front()};
            // Both reaches must be positive: the corner has to lie ahead of the arriving way and
            // behind the start of the leaving one. Lot placing reads the number of points, three
            // with such a corner and two without.
            if (const auto t = Meet(in.frontage.Back(), arriving, out.frontage.Front(), -leaving);
                t && t->x > 0.f && t->y > 0.f)
                in.cornerFrontage.insert(in.cornerFrontage.begin() + 1, in.frontage.Back() + arriving * t->x);
        }
    }

    // Each way is the right turn of exactly one way, so turning right again and again leads around
    // one block and back to the first way.
    void TraceBlocks() {
        std::vector<bool> traced(ways_.size());
        for (int first = 0; first < int(ways_.size()); ++first) {
            Block block;
            for (int at = first; !traced[size_t(at)]; at = way(at).rightTurn) {
                traced[size_t(at)] = true;
                // The index that the block gets when it is pushed below.
                way(at).block = int(blocks_.size());
                block.ways.push_back(at);
                const std::vector<Vec2>&side = way(at).frontage.Points(), &corner = way(at).cornerFrontage;
                block.outline.insert(block.outline.end(), side.begin(), side.end());
                // The first and last points of a corner are the ends of the two frontages, which
                // the outline gets from the sides.
                block.outline.insert(block.outline.end(), corner.begin() + 1, corner.end() - 1);
                block.middle += way(at).frontage.At(way(at).frontage.Length() / 2.f);
            }
            if (block.ways.empty()) continue;
            block.middle /= float(block.ways.size());
            // Blocks within the town are walked clockwise and have a negative area. The walk
            // around the town's rim goes the other way.
            block.outside = SignedArea(block.outline) > 0.f;
            blocks_.push_back(std::move(block));
        }
    }

    /// A street is cobbled or unpaved where the districts on both sides agree, and a junction where all its streets
    /// are.
    void ChooseSurfaces() {
        const auto wish = [&](const Way& side) {
            const Block& block = blocks_[size_t(side.block)];
            return side.avenue || block.outside ? RoadKind::Asphalt : plan_.DistrictAt(block.middle).road;
        };
        // Where the two sides disagree, the way keeps the surface it was created with. Junctions
        // are decided afterwards, as they compare the results.
        for (size_t i = 0; i < ways_.size(); ++i)
            if (wish(ways_[i]) == wish(ways_[i ^ 1])) ways_[i].road = wish(ways_[i]);
        for (Junction& junction : junctions_) {
            const RoadKind first = way(junction.exits.front()).road;
            if (std::ranges::all_of(junction.exits, [&](int exit) { return way(exit).road == first; }))
                junction.road = first;
        }
    }

private:
    Way& way(int index) { return ways_[size_t(index)]; }
    // Looks 12 m down the way instead of at its very first segment, so that a small kink at the
    // junction doesn't decide its direction.
    Vec2 Leaving(int index) { return Normalized(way(index).centre.At(12.f) - way(index).centre.Front()); }

    int JunctionAt(Vec2 point) {
        const auto isHere = [&](Vec2 other) { return Distance(other, point) < kSameJunction; };
        // The first crossing found fixes the position, and later ones within 3 m join it. A
        // roundabout of the plan takes effect only if streets cross within 3 m of it.
        const auto known = std::ranges::find_if(junctions_, isHere, &Junction::position);
        if (known != junctions_.end()) return int(known - junctions_.begin());
        junctions_.push_back({.position = point, .roundabout = std::ranges::any_of(plan_.roundabouts, isHere)});
        return int(junctions_.size()) - 1;
    }

    void CutStreet(int street, Path2 line, std::map<float, int> stops) {
        const StreetPlan& plan = plan_.streets[size_t(street)];
        // Whatever lies before the first stop or after the last of an open street is dropped, so
        // fewer than two stops would leave nothing.
        if (stops.size() < 2)
            throw DataError(fmt::format("city/plan.json: streets: expected {} to cross two other streets", plan.name));
        if (plan.loop) {
            // Adds the stretch across the loop's seam. With a length of 400 m and stops at 50 and
            // 300 m, the first stop comes again at 450, and the doubled line holds 300 to 450 in
            // one piece.
            stops[stops.begin()->first + line.Length()] = stops.begin()->second;
            std::vector<Vec2> twice = line.Points();
            twice.insert(twice.end(), line.Points().begin(), line.Points().end());
            line = Path2(twice);
        }
        for (auto from = stops.begin(), to = std::next(from); to != stops.end(); from = to++) {
            const Path2 centre = line.Slice(from->first, to->first, 1.f);
            // These two must be added in succession, this direction first, as the pairing by index
            // rests on it.
            AddWay({.street = street, .avenue = plan.avenue, .from = from->second, .to = to->second, .centre = centre});
            AddWay({.street = street,
                    .avenue = plan.avenue,
                    .from = to->second,
                    .to = from->second,
                    .centre = centre.Reversed()});
        }
    }

    void AddWay(Way way) {
        // Only the junction that the way leaves lists it; arriving ways are found as the opposites
        // of the exits.
        junctions_[size_t(way.from)].exits.push_back(int(ways_.size()));
        ways_.push_back(std::move(way));
    }

    /// How far from its junction a way starts: past where its kerbs meet those of its neighbours, and their rounding.
    float Setback(int index) {
        const Junction& junction = junctions_[size_t(way(index).from)];
        if (junction.roundabout) return kRoundaboutRadius + 3.f;
        float clear = kStreetHalfWidth;
        for (const int other : junction.exits) {
            const float sine = std::abs(Cross2(Leaving(index), Leaving(other)));
            // Skips the way itself and any that leaves within 30 degrees of its line, ahead or
            // behind. Their edges hardly meet, and the quotient below would grow without bound.
            if (sine < 0.5f) continue;
            const float cosine = Dot(Leaving(index), Leaving(other));
            // The distance at which this way's frontage line meets the other's kerb. With half
            // widths of 4 m, a pavement of 2 m and 60 degrees between them, that is (4 + 6 * 0.5)
            // / 0.87 = 8.1 m. At a right angle it is just the other's half width.
            clear =
                std::max(clear, (way(other).HalfWidth() + (way(index).HalfWidth() + kPavementWidth) * cosine) / sine);
        }
        return clear + kCornerRadius;
    }

    const CityPlan& plan_;
    std::vector<Way>& ways_;
    std::vector<Junction>& junctions_;
    std::vector<Block>& blocks_;
};

}  // namespace

StreetNetwork::StreetNetwork(const CityPlan& plan) {
    NetworkBuilder builder(plan, *this);
    builder.CutStreets();
    builder.SortExits();
    builder.TrimToMouths();
    builder.RoundCorners();
    builder.TraceBlocks();
    builder.ChooseSurfaces();
}

Outline StreetNetwork::OutlineOf(const Junction& junction) const {
    Outline outline;
    // Exits are sorted anticlockwise, so the corners follow each other that way too, and the lines
    // joining one to the next run across the street mouths.
    for (const int exit : junction.exits) {
        const std::vector<Vec2>& corner = ways[size_t(Opposite(exit))].cornerKerb;
        outline.insert(outline.end(), corner.begin(), corner.end());
    }
    return outline;
}

// Moves each point to the right, or to the left for a negative distance, and keeps their number.
// The direction is averaged from just before and just after the point, so at a bend the new sides
// lie slightly closer than asked: 0.996 of the distance at 10 degrees.
Path2 Offset(const Path2& path, float distance) {
    std::vector<Vec2> points = path.Points();
    for (size_t i = 0; i < points.size(); ++i) {
        const float at = path.Distances()[i];
        points[i] += RightOf(Normalized(path.DirectionAt(at - 0.01f) + path.DirectionAt(at + 0.01f))) * distance;
    }
    return Path2(points);
}

// A quadratic Bezier curve pulled towards the point where the two directions meet. From (0, 0) by
// a corner at (4, 0) to (4, 4), the halfway point is (3, 1). If they don't meet ahead of `from`
// and behind `to`, the result is a straight line of two points, whatever `steps` says.
std::vector<Vec2> Bend(Vec2 from, Vec2 leaving, Vec2 to, Vec2 arriving, int steps) {
    const auto reach = Meet(from, leaving, to, -arriving);
    if (!reach || reach->x <= 0.f || reach->y <= 0.f) return {from, to};
    const Vec2 corner = from + leaving * reach->x;
    std::vector<Vec2> points{from};
    for (int step = 1; step < steps; ++step) {
        const float t = float(step) / float(steps);
        points.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
    points.push_back(to);
    return points;
}

std::vector<Vec2> Arc(Vec2 centre, float radius, Vec2 from, Vec2 to) {
    constexpr float kDegreesPerStep = 12.f;
    // The arc runs anticlockwise, with falling headings. Repeat keeps the sweep positive where
    // headings jump at 180: from -170 to 120 the difference is -290, which becomes 70 degrees and
    // is cut into 6 steps.
    const float start = HeadingOf(from - centre), sweep = Repeat(start - HeadingOf(to - centre), 360.f);
    const int steps = std::max(1, CeilToInt(sweep / kDegreesPerStep));
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step)
        points.push_back(centre + DirectionOf(start - sweep * float(step) / float(steps)) * radius);
    return points;
}

}  // namespace art::city
