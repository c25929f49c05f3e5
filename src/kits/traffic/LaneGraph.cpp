/*
 * Holds the lanes of a road network and finds routes through it. Roads and the links across
 * junctions share one list and are known by their index, while their waypoints lie in one flat
 * array in the same order. Adding a link also works out which links of its junction it comes too
 * close to. FindPath snaps both ends to roads, searches lane by lane and returns waypoint indices.
 */
#include "kits/traffic/LaneGraph.h"

#include <queue>

namespace kits {

using namespace engine;

namespace {

/// Between the centre lines of two links, with room for the corners of a turning van.
constexpr float kPassingRoom = 3.2f;

/// Nothing for links that keep clear of each other.
std::vector<float> ClearingDistances(const Path3& ours, const Path3& theirs) {
    // Entry i stands for the point i steps along our path, and tells how far along theirs a car
    // must be to have cleared everything up to there.
    constexpr float kStep = Lane::Conflict::kStep;
    std::vector<Vec3> samples;
    for (float at = 0.f; at < theirs.Length() + kStep; at += kStep) samples.push_back(theirs.At(at));
    std::vector<float> clearAt;
    float needed = -kInfinity;
    for (float at = 0.f; at < ours.Length() + kStep; at += kStep) {
        const auto last = std::find_if(samples.rbegin(), samples.rend(), [point = ours.At(at)](Vec3 sample) {
            return SqrLength(sample - point) < kPassingRoom * kPassingRoom;
        });
        // If sample 4 is the last one too close, the distance is 5 steps, the first sample beyond
        // it. The running maximum means that the entries never fall.
        if (last != samples.rend()) needed = std::max(needed, float(samples.rend() - last) * kStep);
        clearAt.push_back(needed);
    }
    return needed > 0.f ? clearAt : std::vector<float>{};
}

}  // namespace

int LaneGraph::Add(Lane lane) {
    // Noted before the points go in, so waypoint i of a lane is this number plus i. Lanes must
    // only ever be added at the end.
    firstWaypoint_.push_back(int(waypoints_.size()));
    waypoints_.insert(waypoints_.end(), lane.path.Points().begin(), lane.path.Points().end());
    lanes_.push_back(std::move(lane));
    return LaneCount() - 1;
}

int LaneGraph::AddRoad(Path3 path, float speedLimit) {
    return Add({.path = std::move(path), .speedLimit = speedLimit});
}

void LaneGraph::AddLink(int from, int to, int junction, Path3 path, float speedLimit, Turn turn) {
    const int added = Add({std::move(path), speedLimit, {to}, junction, turn});
    // Looked up only after Add, which may move the lanes in memory.
    lanes_[size_t(from)].next.push_back(added);
    if (size_t(junction) >= linksOfJunction_.size()) linksOfJunction_.resize(size_t(junction) + 1);
    // The new link joins the list after the loop, so it is not compared with itself. Each pair is
    // stored on both sides, since each side measures along its own path.
    for (const int link : linksOfJunction_[size_t(junction)]) {
        Lane &ours = lanes_.back(), &theirs = lanes_[size_t(link)];
        std::vector<float> clearAt = ClearingDistances(ours.path, theirs.path);
        if (clearAt.empty()) continue;
        ours.conflicts.push_back({link, std::move(clearAt)});
        theirs.conflicts.push_back({added, ClearingDistances(theirs.path, ours.path)});
    }
    linksOfJunction_[size_t(junction)].push_back(added);
}

std::optional<LanePosition> LaneGraph::Nearest(Vec3 point) const {
    std::optional<LanePosition> nearest;
    float least = kInfinity;
    for (int lane = 0; lane < LaneCount(); ++lane) {
        const Path3& path = (*this)[lane].path;
        // No point of a lane is farther from its front than its length, so one of length 30 whose
        // front is 100 away cannot come nearer than 70. Links are passed over, so a position is
        // always on a road.
        if ((*this)[lane].IsLink() || Distance(path.Front(), point) - path.Length() > least) continue;
        const float along = path.Nearest(point), gap = Distance(path.At(along), point);
        if (gap >= least) continue;
        least = gap;
        nearest = {lane, along};
    }
    return nearest;
}

std::vector<int> LaneGraph::LanesBetween(int from, int to) const {
    struct Step {
        float travelled;
        int lane, before;
        // Turned round, because the queue hands out the largest element first and the search needs
        // the shortest way.
        bool operator<(const Step& other) const { return travelled > other.travelled; }
    };
    std::vector<int> before(lanes_.size(), -1);
    std::priority_queue<Step> open;
    // Starts from the lanes after the first instead of the first itself, so a route that leads
    // back to its own lane can be found.
    for (const int next : (*this)[from].next) open.push({0.f, next, from});
    while (!open.empty() && before[size_t(to)] < 0) {
        const Step step = open.top();
        open.pop();
        // A lane may be queued several times; the first to come out is the shortest, and the
        // others are dropped.
        if (before[size_t(step.lane)] >= 0) continue;
        before[size_t(step.lane)] = step.before;
        for (const int next : (*this)[step.lane].next)
            open.push({step.travelled + (*this)[step.lane].path.Length(), next, step.lane});
    }
    if (before[size_t(to)] < 0) return {};
    // Walks back from the goal. The result leaves out the starting lane, which FindPath puts in
    // front.
    std::vector<int> route{to};
    while (before[size_t(route.back())] != from) route.push_back(before[size_t(route.back())]);
    std::ranges::reverse(route);
    return route;
}

std::optional<std::vector<int>> LaneGraph::FindPath(Vec3 from, Vec3 to) const {
    const auto start = Nearest(from), end = Nearest(to);
    if (!start || !end) return std::nullopt;
    std::vector<int> route;
    // On one lane with the end ahead, no search is needed. From 50 back to 20 the route has to go
    // round and enter the lane again.
    if (start->lane != end->lane || start->distance > end->distance) {
        route = LanesBetween(start->lane, end->lane);
        if (route.empty()) return std::nullopt;
    }
    route.insert(route.begin(), start->lane);

    // From the first waypoint at or after the start to the first at or after the end.
    std::vector<int> waypoints;
    for (size_t step = 0; step < route.size(); ++step) {
        const std::vector<float>& distances = (*this)[route[step]].path.Distances();
        // Later lanes skip their first point, which is taken to be the end of the lane before.
        for (size_t i = step == 0 ? 0 : 1; i < distances.size(); ++i) {
            if (step == 0 && distances[i] < start->distance) continue;
            waypoints.push_back(firstWaypoint_[size_t(route[step])] + int(i));
            // With points at 0, 10, 20 and 30, going from 12 to 18 gives just the one at 20.
            if (step + 1 == route.size() && distances[i] >= end->distance) break;
        }
    }
    return waypoints;
}

}  // namespace kits
