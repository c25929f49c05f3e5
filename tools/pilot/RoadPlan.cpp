#include "pilot/RoadPlan.h"

#include <queue>

#include "pilot/Pilot.h"

using namespace engine;
using kits::LaneGraph;
using kits::LanePosition;

namespace pilot {
namespace {

constexpr float kStreetReach = 9.f;  ///< metres: a lane this near a point passes it
constexpr float kOffLineCost = 2.f;  ///< of a metre of a street that the line does not take
constexpr float kRunOut = 6.f;       ///< metres planned beyond the end

/// The nearest place on a lane, counting one that faces away as further off.
LanePosition JoiningPlace(const LaneGraph& lanes, Pose car) {
    constexpr float kMetresPerDegree = 0.12f;
    LanePosition best;
    float bestCost = kInfinity;
    for (int lane = 0; lane < lanes.LaneCount(); ++lane) {
        const Path3& path = lanes[lane].path;
        const float at = path.Nearest(car.position);
        const float cost = Distance(path.At(at), car.position) +
                           Angle(path.DirectionAt(at), car.rotation * kForward) * kMetresPerDegree;
        if (cost < bestCost) best = {lane, at}, bestCost = cost;
    }
    return best;
}

/// The cheapest chain of lanes from `start` to one that `arrives`. The start may come up again, after a lap.
std::vector<int> CheapestChain(const LaneGraph& lanes, int start, const Path3& line,
                               const std::function<bool(int)>& arrives) {
    constexpr int kUnreached = -2, kFromStart = -1;
    using Visit = std::tuple<float, int, int>;  // cost, lane, the lane before
    std::priority_queue<Visit, std::vector<Visit>, std::greater<>> open;
    std::vector<int> before(lanes.LaneCount(), kUnreached);
    for (const int next : lanes[start].next) open.emplace(0.f, next, kFromStart);

    while (!open.empty()) {
        const auto [cost, lane, previous] = open.top();
        open.pop();
        if (before[lane] != kUnreached) continue;
        before[lane] = previous;
        if (arrives(lane)) {
            std::vector<int> chain;
            for (int at = lane; at != kFromStart; at = before[at]) chain.insert(chain.begin(), at);
            return chain;
        }
        const Path3& path = lanes[lane].path;
        const bool onLine = line.DistanceTo(path.At(path.Length() / 2.f)) < kStreetReach;
        for (const int next : lanes[lane].next)
            open.emplace(cost + path.Length() * (onLine ? 1.f : kOffLineCost), next, lane);
    }
    Fail("no lane leads to the end of the GPS line");
}

}  // namespace

RoadPlan PlanAlongLanes(const LaneGraph& lanes, Pose car, const Path3& line) {
    const Vec3 goal = line.Back();
    const auto passesGoal = [&](int lane) { return lanes[lane].path.DistanceTo(goal) < kStreetReach; };
    const LanePosition start = JoiningPlace(lanes, car);
    const Path3& first = lanes[start.lane].path;

    std::vector<int> chain{start.lane};
    if (!passesGoal(start.lane) || first.Nearest(goal) <= start.distance)
        std::ranges::copy(CheapestChain(lanes, start.lane, line, passesGoal), std::back_inserter(chain));

    RoadPlan plan;
    std::vector<Vec3> points;
    float length = 0.f;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const Path3& path = lanes[chain[i]].path;
        const Path3 part =
            path.Slice(i == 0 ? start.distance : 0.f, i + 1 == chain.size() ? path.Nearest(goal) : path.Length());
        points.insert(points.end(), part.Points().begin(), part.Points().end());
        if (lanes[chain[i]].IsLink()) plan.junctions.push_back({length, length + part.Length()});
        length += part.Length();
    }
    const Path3& last = lanes[chain.back()].path;
    points.push_back(points.back() + last.DirectionAt(last.Nearest(goal)) * kRunOut);
    plan.way = Path3(points);
    return plan;
}

}  // namespace pilot
