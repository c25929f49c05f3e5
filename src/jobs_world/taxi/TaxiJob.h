#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace KorvelStudios {

class CheckpointJob;
class NPC;
struct Passenger;

struct TaxiJobRouteSettings {
    float MONEY_PER_DISTANCE = 0.175f;  ///< a metre
    float XP_PER_MONEY = 0.3f;
    float TIME_TO_DELETE_ROUTE = 40.f;  ///< seconds that the offer has left
    int MAX_COLLISIONS = 10;
};

struct TaxiJobRouteInfo {
    const Passenger* PASSENGER_DATA = nullptr;
    float TOTAL_DISTANCE = 0.f;  ///< metres that are paid for

    float TOTAL_DISTANCE_KM() const { return TOTAL_DISTANCE / 1000.f; }
};

/// Counted while the passenger is aboard.
struct TaxiJobRouteGameplayInfos {
    float PLAYER_TIME = 0.f;
    float PLAYER_DISTANCE = 0.f;
    int PLAYER_COLLISIONS = 0;
};

enum class PassengerState { WaitingPlayer, InCar, None };
enum class PassengerMood { Sad, Normal, Happy };

/// An offer of a ride and, once it is accepted, the ride.
class TaxiJob {
public:
    /// The meter runs this much faster than the road.
    static constexpr float kDistanceFactor = 1.3f;

    TaxiJobRouteSettings Settings;
    TaxiJobRouteInfo RouteInfo;
    TaxiJobRouteGameplayInfos GameplayInfo;
    engine::Ref<NPC> passengerNPC_OBJ;
    engine::Ref<CheckpointJob> PASSENGER_checkpoint, DESTINY_checkpoint;
    PassengerState passengerState = PassengerState::WaitingPlayer;

    /// Picks passenger, pick-up and destination on workers, then publishes the offer. `OnComplete` gets it, or null
    /// after a failure. Dropped when the scene ends.
    static void GenerateJobAsync(std::function<void(std::shared_ptr<TaxiJob>, bool)> OnComplete = {});
    /// The same picks at once; null when there is no offer that has a figure and somewhere for it to stand.
    static std::shared_ptr<TaxiJob> GenerateJob();
    static float CalculeRouteDistance(engine::Vec3 from, engine::Vec3 to);

    int GET_MONEY_DISTANCE(float distance) const { return engine::RoundToInt(Settings.MONEY_PER_DISTANCE * distance); }
    int GET_MONEY_ROUTE_DISTANCE() const { return GET_MONEY_DISTANCE(RouteInfo.TOTAL_DISTANCE); }
    float GET_PASSENGER_HAPPINESS() const {
        return 1.f - float(GameplayInfo.PLAYER_COLLISIONS) / float(Settings.MAX_COLLISIONS);
    }
    int GET_TOTAL_MONEY() const {
        return engine::RoundToInt(GET_PASSENGER_HAPPINESS() * float(GET_MONEY_ROUTE_DISTANCE()));
    }
    int GET_TOTAL_XP() const { return engine::RoundToInt(Settings.XP_PER_MONEY * float(GET_TOTAL_MONEY())); }
    PassengerMood Mood() const;

    /// A passenger without a template rides unseen.
    void SpawnPassengerNPC();
    void SetNPC_InsidePlayerCar();
    void DestroyNPC();
    void OnPassengerEnter() { passengerState = PassengerState::InCar; }
    void CalculePlayerRouteDistance();

private:
    engine::Vec3 lastPlayerCarPosition;
};

}  // namespace KorvelStudios
