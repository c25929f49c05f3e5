#pragma once

#include <memory>
#include <span>

#include "engine/math/Random.h"
#include "kits/traffic/LaneGraph.h"

namespace kits {

/// The driving of traffic, as plain numbers: cars on lanes that keep their distance and take turns at junctions.
///
/// A car looks only at the one ahead of it and at its own junction, so a step costs the same for each car. It enters a
/// junction with a claim on its link, made only when the lane beyond has room, and keeps out of the way of every car
/// that claimed before it. The oldest claim thus never waits, and a junction cannot lock up. It waits at the line
/// for an obstacle that is in the junction or driving into it, and goes round one that stays in its lane.
class TrafficFlow {
public:
    struct Driver {
        float length = 4.2f;  ///< of the car
        float haste = 1.f;    ///< share of the speed limit
    };

    /// A swerve out of a road lane and back into it.
    struct Detour {
        float offset = 0.f;          ///< metres to the right
        float from = 0.f, to = 0.f;  ///< along the lane

        float OffsetAt(float distance) const;
    };

    struct Car {
        Driver driver;
        int lane = -1;         ///< none while the slot is free
        float distance = 0.f;  ///< of its middle along the lane
        float speed = 0.f;
        float stoodFor = 0.f;  ///< seconds
        bool braking = false;
        int cameFrom = -1;  ///< the lane before
        int link = -1;      ///< that it is on, or will take next
        int claim = -1;     ///< a link, held from before it until the car's tail has left it
        std::uint64_t claimNumber = 0;
        std::optional<Detour> detour;
    };

    /// Something standing or moving in the road that is not part of the flow.
    struct Obstacle {
        engine::Vec3 position;
        float radius = 1.f;
        engine::Vec3 velocity;
    };

    TrafficFlow(std::shared_ptr<const LaneGraph> graph, engine::Random random);

    /// Puts a car on a road lane and gives its number; nothing where it would be too close to others or to a junction.
    std::optional<int> Add(LanePosition position, Driver driver, float speed);
    void Remove(int car);
    /// Stops a car where it is, for this step.
    void Hold(int car) { cars_[std::size_t(car)].speed = 0.f; }
    void Step(float seconds, std::span<const Obstacle> obstacles);

    const Car& operator[](int car) const { return cars_[std::size_t(car)]; }
    engine::Pose PoseOf(int car) const;
    Turn SignalOf(int car) const;

private:
    struct LaneUse {
        std::vector<int> cars;    ///< foremost first
        std::vector<int> claims;  ///< of a link, the cars that hold it
        int expected = 0;         ///< of a road lane, the cars with a claim that have not reached it yet
    };

    const Lane& lane(int index) const { return (*graph_)[index]; }
    LaneUse& use(int index) { return uses_[std::size_t(index)]; }
    const LaneUse& use(int index) const { return uses_[std::size_t(index)]; }
    float ToLaneEnd(const Car& car) const {
        return lane(car.lane).path.Length() - car.distance - car.driver.length / 2.f;
    }
    /// Of its middle along the link it has claimed: negative before it, and past its length after it.
    float AlongClaim(const Car& car) const;
    engine::Vec3 PointAhead(const Car& car, float metres) const;

    bool IsObstructed(int link, std::span<const Obstacle> obstacles) const;
    void ApproachJunction(int id, float clear, std::span<const Obstacle> obstacles);
    void AskForJunction(int id);
    void Withdraw(int id);
    bool HasRoomBeyond(int link) const;

    void ReleaseClaim(int id);

    bool WantsToPass(int id) const;
    std::optional<Detour> FindDetour(Car car, float clear, std::span<const Obstacle> obstacles) const;
    bool CanPullOut(const Car& car) const;

    float SpeedBehindLeader(int id) const;
    float SpeedBehindNeighbours(const Car& car) const;
    float GapToEarlierClaims(const Car& car) const;
    float SpeedForRoad(const Car& car) const;
    float GapToObstacles(const Car& car, std::span<const Obstacle> obstacles) const;
    void Advance(int id, float metres);

    /// The corners of a lane's outline seen from above, x and z.
    struct Extent {
        engine::Vec2 least{engine::kInfinity}, most{-engine::kInfinity};

        /// How far a point lies outside it, seen from above.
        float Gap(engine::Vec3 point) const;
    };

    std::shared_ptr<const LaneGraph> graph_;
    std::vector<Extent> extents_;
    engine::Random random_;
    std::vector<Car> cars_;
    std::vector<LaneUse> uses_;
    std::uint64_t claimsMade_ = 0;
};

}  // namespace kits
