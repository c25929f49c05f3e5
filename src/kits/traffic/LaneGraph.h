#pragma once

#include <optional>
#include <vector>

#include "engine/math/LinePath.h"

namespace kits {

enum class Turn { None, Left, Right };

/// One line that cars follow: a lane of a road, or a link through a junction from the end of one lane to the start of
/// another.
struct Lane {
    /// A link that comes too close to this one for two cars to pass.
    struct Conflict {
        static constexpr float kStep = 1.f;  ///< metres

        int link = 0;
        /// For each step along this link: how far along the other one the tail of a car must be before this one's nose
        /// may get there. Minus infinity until the two first come close.
        std::vector<float> clearAt;
    };

    /// Where a car may go to get round something that stands in a road lane.
    struct Leeway {
        float left = 0.f, right = 0.f;  ///< metres that keep it on the road and clear of oncoming cars
        int beside = -1;                ///< a lane of the same direction that this reaches into
    };

    engine::Path3 path;
    float speedLimit = 0.f;  ///< m/s
    std::vector<int> next;   ///< of a road lane its links; of a link its one road lane
    int junction = -1;       ///< of a link
    Turn turn = Turn::None;
    std::vector<Conflict> conflicts;
    Leeway leeway;

    bool IsLink() const { return junction >= 0; }
};

struct LanePosition {
    int lane = 0;
    float distance = 0.f;
};

/// Where cars may drive. Every road lane needs at least one link out of it.
class LaneGraph {
public:
    int AddRoad(engine::Path3 path, float speedLimit);
    void SetLeeway(int road, Lane::Leeway leeway) { lanes_[std::size_t(road)].leeway = leeway; }
    /// Junctions are numbered from 0.
    void AddLink(int from, int to, int junction, engine::Path3 path, float speedLimit, Turn turn);

    const Lane& operator[](int lane) const { return lanes_[std::size_t(lane)]; }
    int LaneCount() const { return int(lanes_.size()); }

    /// On a road lane. Nothing in an empty graph.
    std::optional<LanePosition> Nearest(engine::Vec3 point) const;

    /// The waypoints of the shortest drive between the road points nearest to two positions; nothing when there is
    /// none.
    std::optional<std::vector<int>> FindPath(engine::Vec3 from, engine::Vec3 to) const;
    /// Every point of every lane is a waypoint.
    engine::Vec3 WaypointPosition(int waypoint) const { return waypoints_.at(std::size_t(waypoint)); }

private:
    int Add(Lane lane);
    /// From the lane after `from` to `to`; empty when it cannot be reached.
    std::vector<int> LanesBetween(int from, int to) const;

    std::vector<Lane> lanes_;
    std::vector<std::vector<int>> linksOfJunction_;
    std::vector<engine::Vec3> waypoints_;
    std::vector<int> firstWaypoint_;  ///< of each lane
};

}  // namespace kits
