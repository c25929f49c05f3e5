#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace KorvelStudios {

class CheckpointJob;

enum class DeliveryType : int { Food = 0, Object = 1 };

enum class DeliveryState : int {
    None = 0,       ///< an offer
    CanColect = 1,  ///< on the way to the collect point
    Colected = 2,   ///< delivering
    Delivered = 3,  ///< the last stop is done
};

struct DeliveryJobRouteSettings {
    float MONEY_PER_DISTANCE = 0.1075f;  ///< a metre of route
    float XP_PER_MONEY = 0.3f;
    float TIME_TO_DELETE_ROUTE = 40.f;  ///< ticks that the offer has left
};

struct DeliveryJobRouteInfo {
    float TOTAL_DISTANCE = 0.f;  ///< metres that are paid for

    float TOTAL_DISTANCE_KM() const { return TOTAL_DISTANCE / 1000.f; }
};

/// Counted from the moment the goods are collected.
struct DeliveryJobRouteGameplayInfos {
    float PLAYER_TIME = 0.f;      ///< game seconds
    float PLAYER_DISTANCE = 0.f;  ///< metres driven, times the route factor
    int CHECKPOINTS_COMPLETED = 0;
};

/// An offer of a round of deliveries and, once it is accepted, the round: a collect point, then its stops.
class DeliveryJob {
public:
    using Stops = std::vector<engine::Ref<CheckpointJob>>;

    /// Routes and the odometer both count this much more than the road.
    static constexpr float kDistanceFactor = 1.3f;

    DeliveryJobRouteSettings Settings;
    DeliveryJobRouteInfo RouteInfo;
    DeliveryJobRouteGameplayInfos GameplayInfo;
    DeliveryType deliveryType = DeliveryType::Food;
    DeliveryState deliveryState = DeliveryState::None;
    engine::Ref<CheckpointJob> COLECT_Point;
    Stops ALL_Checkpoints;   ///< in the order they were drawn
    Stops NEXT_Checkpoints;  ///< not delivered yet
    engine::Ref<CheckpointJob> CURRENT_Checkpoint;
    engine::Vec3 lastPlayerCarPosition;  ///< zero until the first sample

    /// Picks the collect point and the stops on workers, then hands the offer to the delivery manager. `OnComplete`
    /// gets it, or null after a failure. Dropped when the scene ends.
    static void GenerateJobAsync(DeliveryType deliveryType,
                                 std::function<void(std::shared_ptr<DeliveryJob>, bool)> OnComplete = {});

    /// Pay follows the route as it was drawn, whatever order the stops are driven in.
    int GET_MONEY_ROUTE() const;
    int GET_XP_ROUTE() const;
    float GET_DELIVERY_PERCENT() const;
    float DeliveryPercent() const { return GET_DELIVERY_PERCENT(); }
    int GET_MONEY_PLAYER() const;
    int GET_XP_PLAYER() const;

    /// The nearest stop still to be delivered; the earliest of equally near ones.
    engine::Ref<CheckpointJob> GetNearestCheckpoint(engine::Vec3 position, bool setEnabled) const;
    /// Counts a pending stop, darkens it and lights the nearest of the rest.
    void CompleteCheckpoint(CheckpointJob& checkpoint);
    void CalculeTotalRouteDistance();
    void CalculePlayerDistance();
};

}  // namespace KorvelStudios
