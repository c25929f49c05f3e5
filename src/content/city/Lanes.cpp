#include "art/city/layout/CityLayout.h"
#include "content/city/CityTraffic.h"
#include "kits/traffic/LaneGraph.h"

namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;
using kits::Turn;

namespace {

// Metres right of the centre line. A street's lane leaves room for a car parked at the kerb.
constexpr float kStreetLane = 2.1f;
constexpr float kAvenueLanes[] = {3.2f, 6.6f};
constexpr float kKerbClearance = 1.1f;  ///< from the middle of a car
constexpr float kStopLine = 5.3f;       ///< before the mouth of a junction

// m/s
constexpr float kAvenueSpeed = 14.f, kStreetSpeed = 10.5f, kRoughSpeed = 8.f;
constexpr float kTurningSpeed = 5.f, kRoundaboutSpeed = 7.f;

class LaneBuilder {
public:
    explicit LaneBuilder(const CityLayout& layout) : layout_(layout), ways_(layout.streets.ways) {
        for (const Way& way : ways_) {
            std::vector<Line>& lines = lines_.emplace_back();
            for (const float offset : way.avenue ? std::span<const float>(kAvenueLanes) : std::span(&kStreetLane, 1)) {
                const Path2 line = Offset(way.centre, offset);
                lines.push_back({line, graph_.AddRoad(Draped(line.Slice(0.f, line.Length() - kStopLine, 0.5f).Points()),
                                                      SpeedOn(way))});
            }
            AllowPassing(lines);
        }
    }

    kits::LaneGraph Link() && {
        for (size_t in = 0; in < ways_.size(); ++in)
            for (const int out : layout_.streets.junctions[size_t(ways_[in].to)].exits)
                if (out != StreetNetwork::Opposite(int(in))) LinkWays(in, size_t(out));
        return std::move(graph_);
    }

private:
    struct Line {
        Path2 path;  ///< from mouth to mouth
        int lane;
    };

    static float SpeedOn(const Way& way) {
        return way.avenue ? kAvenueSpeed : way.road == RoadKind::Asphalt ? kStreetSpeed : kRoughSpeed;
    }

    /// On a street, as far as the centre line and the kerb; on an avenue, into the other lane.
    void AllowPassing(const std::vector<Line>& lines) {
        const int inner = lines.front().lane, outer = lines.back().lane;
        if (inner == outer)
            return graph_.SetLeeway(inner, {kStreetLane, kStreetHalfWidth - kStreetLane - kKerbClearance});
        const float between = kAvenueLanes[1] - kAvenueLanes[0];
        graph_.SetLeeway(inner, {kAvenueLanes[0] - kMedianHalfWidth - kKerbClearance, between, outer});
        graph_.SetLeeway(outer, {between, kAvenueHalfWidth - kAvenueLanes[1] - kKerbClearance, inner});
    }

    Path3 Draped(const std::vector<Vec2>& points) const {
        std::vector<Vec3> draped;
        for (const Vec2 point : points) {
            // A long straight line would cut through the foot of the hill.
            if (!draped.empty() && std::abs(layout_.land().HeightAt(point) - draped.back().y) > 0.3f)
                draped.push_back(layout_.land().Drape((OnPlan(draped.back()) + point) / 2.f));
            draped.push_back(layout_.land().Drape(point));
        }
        return Path3(draped);
    }

    /// Right turns keep to the outer lanes, left turns to the inner ones, and going straight on each keeps its lane.
    void LinkWays(size_t in, size_t out) {
        const Junction& junction = layout_.streets.junctions[size_t(ways_[in].to)];
        const float bend = DeltaAngle(HeadingOf(ways_[in].centre.DirectionAt(kInfinity)),
                                      HeadingOf(ways_[out].centre.DirectionAt(0.f)));
        const Turn turn = std::abs(bend) < 35.f ? Turn::None : bend > 0.f ? Turn::Right : Turn::Left;
        const float speed = junction.roundabout  ? kRoundaboutSpeed
                            : turn == Turn::None ? std::min(SpeedOn(ways_[in]), SpeedOn(ways_[out]))
                                                 : kTurningSpeed;
        const std::vector<Line>&from = lines_[in], &to = lines_[out];
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t turningLane = turn == Turn::Right ? from.size() - 1 : 0;
            if (turn != Turn::None && i != turningLane && junction.exits.size() > 2) continue;
            const Line& target = turn == Turn::Right && from.size() == 1 ? to.back() : to[std::min(i, to.size() - 1)];
            graph_.AddLink(from[i].lane, target.lane, ways_[in].to,
                           Draped(Through(junction, from[i].path, target.path)), speed, turn);
        }
    }

    static std::vector<Vec2> Through(const Junction& junction, const Path2& in, const Path2& out) {
        constexpr int kSteps = 6;
        constexpr float kMerge = 26.f;  // degrees of the roundabout that it takes to join or to leave it
        const Vec2 arriving = in.DirectionAt(kInfinity), leaving = out.DirectionAt(0.f);
        std::vector<Vec2> points{in.At(in.Length() - kStopLine)};
        const auto add = [&](const std::vector<Vec2>& more) { points.insert(points.end(), more.begin(), more.end()); };
        if (!junction.roundabout) {
            add(Bend(in.Back(), arriving, out.Front(), leaving, kSteps));
            return points;
        }
        const Vec2 middle = junction.position;
        const Vec2 join = DirectionOf(HeadingOf(in.Back() - middle) - kMerge),
                   leave = DirectionOf(HeadingOf(out.Front() - middle) + kMerge);
        const std::vector<Vec2> round = Arc(middle, kRoundaboutLane, middle + join, middle + leave);
        add(Bend(in.Back(), arriving, round.front(), -RightOf(join), kSteps));
        add(round);
        add(Bend(round.back(), -RightOf(leave), out.Front(), leaving, kSteps));
        return points;
    }

    const CityLayout& layout_;
    const std::vector<Way>& ways_;
    std::vector<std::vector<Line>> lines_;  ///< of each way, innermost first
    kits::LaneGraph graph_;
};

}  // namespace

std::shared_ptr<const kits::LaneGraph> BuildLanes(const CityLayout& layout) {
    return std::make_shared<kits::LaneGraph>(LaneBuilder(layout).Link());
}

}  // namespace content::city
