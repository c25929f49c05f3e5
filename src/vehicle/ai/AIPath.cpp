/*
 * Turns the waypoints into two parallel tables at creation, positions and running distances, then
 * samples them as a Catmull-Rom curve. OnCreate must have filled the tables before a path is
 * sampled. Distances are straight-line lengths between neighbours, so a step in distance is only
 * roughly a step along the curve.
 */
#include "vehicle/ai/AIPath.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kDirectionStep = 0.1f;

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * (t * t) +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * (t * t * t));
}

}  // namespace

void AIPath::OnCreate() {
    static std::vector<Ref<AIPath>> paths;
    // Null entries go first, so a path created after all earlier ones are gone becomes FirstPath.
    std::erase(paths, nullptr);
    if (paths.empty()) FirstPath = this;
    paths.emplace_back(this);

    for (WaypointData& waypoint : Waypoints) waypoint.SpeedLimit = Clamp(waypoint.SpeedLimit, 0.f, MaxSpeedLimit);
    // Leaves both tables empty, which makes Length() zero and Usable() false.
    if (Waypoints.size() < 2) return;
    for (const WaypointData& waypoint : Waypoints) {
        const Vec3 point = waypoint.Point ? waypoint.Point->Position() : kZero;
        // Runs before the point is added: points_.back() must still be the previous waypoint and
        // Length() the total so far.
        distances_.push_back(points_.empty() ? 0.f : Length() + Distance(points_.back(), point));
        points_.push_back(point);
    }
    if (LoopedPath) distances_.push_back(Length() + Distance(points_.back(), points_.front()));
}

AIPath::RoutePoint AIPath::GetRoutePosition(float dist) const {
    dist = LoopedPath ? Repeat(dist, Length()) : Clamp(dist, 0.f, Length());
    const int count = int(points_.size());
    // First entry beyond dist. On a loop with distances 0, 10, 20, 30, 40, dist 25 gives next = 3
    // and t = 0.5, between points 2 and 3. The min keeps dist == Length() on the last segment.
    const int next =
        std::min(int(std::ranges::upper_bound(distances_, dist) - distances_.begin()), int(distances_.size()) - 1);
    const auto index = [&](int offset) {
        // Adding count keeps the remainder from going negative: with 4 points and next = 1, offset
        // -2 gives 3. An open path repeats its end points instead.
        return LoopedPath ? (next + offset + count) % count : Clamp(next + offset, 0, count - 1);
    };

    const float t = InverseLerp(distances_[next - 1], distances_[next], dist);
    const WaypointData &from = Waypoints[index(-1)], &to = Waypoints[index(0)];
    return {.Position = CatmullRom(points_[index(-2)], points_[index(-1)], points_[index(0)], points_[index(1)], t),
            .OvertakeZoneLeft = Lerp(from.OvertakeZoneLeft, to.OvertakeZoneLeft, t),
            .OvertakeZoneRight = Lerp(from.OvertakeZoneRight, to.OvertakeZoneRight, t),
            .SpeedLimit = Lerp(from.SpeedLimit, to.SpeedLimit, t)};
}

AIPath::RoutePoint AIPath::GetRoutePoint(float dist) const {
    RoutePoint point = GetRoutePosition(dist);
    point.Direction = Normalized(GetRoutePosition(dist + kDirectionStep).Position - point.Position);
    return point;
}

}  // namespace Vantor
