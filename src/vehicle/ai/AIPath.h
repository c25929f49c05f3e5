#pragma once

#include <memory>
#include <vector>

#include "vehicle/ai/AIConfig.h"

namespace Vantor {

/// A chain of waypoints for AI drivers, read as a smooth curve by the distance along it.
class AIPath final : public engine::Component {
public:
    struct WaypointData {
        engine::Ref<engine::Transform> Point;
        float OvertakeZoneLeft = 0, OvertakeZoneRight = 0;  ///< metres that a driver may leave the line by
        float SpeedLimit = 0;                               ///< m/s
    };
    struct RoutePoint {
        engine::Vec3 Position;
        engine::Vec3 Direction;  ///< unit length; zero at the end of an open path
        float OvertakeZoneLeft = 0, OvertakeZoneRight = 0;
        float SpeedLimit = 0;
    };

    /// The one that was created when there was no other: for drivers that were given none.
    static inline engine::Ref<AIPath> FirstPath;

    bool LoopedPath = true;
    float MaxSpeedLimit = 150.f;
    std::shared_ptr<const BaseAIConfigAsset> AIConfigAsset;  ///< for drivers that have none
    std::vector<WaypointData> Waypoints;                     ///< read once, at creation

    /// False with fewer than two waypoints; such a path must not be sampled.
    bool Usable() const { return Length() > 0.f; }
    float Length() const { return distances_.empty() ? 0.f : distances_.back(); }
    engine::Ref<engine::Transform> GetLastPoint() const { return Waypoints.empty() ? nullptr : Waypoints.back().Point; }
    RoutePoint GetRoutePoint(float dist) const;
    /// The same without its direction.
    RoutePoint GetRoutePosition(float dist) const;

private:
    void OnCreate() override;

    std::vector<engine::Vec3> points_;
    std::vector<float> distances_;  ///< at each point; on a loop, also at the first point's second coming
};

/// On a trigger volume: AI drivers may use their boost while they are in it.
class AITrigger final : public engine::Component {
public:
    float BoostProbability = 0.f;

    bool Boost() const { return BoostProbability > 0.f; }
};

}  // namespace Vantor
