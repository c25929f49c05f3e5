/*
 * Works out a delivery round's length, pay and progress, and picks the next stop. Pay builds on
 * RouteInfo.TOTAL_DISTANCE, so CalculeTotalRouteDistance has to run before the money and XP are
 * asked for.
 */
#include "jobs_world/delivery/DeliveryJob.h"

#include "jobs_world/map/MinimapRoute.h"
#include "places/checkpoints/CheckpointJob.h"
#include "player_vehicles/player_car/PlayerCarManager.h"

using namespace engine;

namespace KorvelStudios {

int DeliveryJob::GET_MONEY_ROUTE() const {
    // At the default rates 4000 m pay 430, and the XP, taken from the rounded money, is 129.
    return RoundToInt(RouteInfo.TOTAL_DISTANCE * Settings.MONEY_PER_DISTANCE);
}

int DeliveryJob::GET_XP_ROUTE() const {
    return RoundToInt(Settings.XP_PER_MONEY * float(GET_MONEY_ROUTE()));
}

float DeliveryJob::GET_DELIVERY_PERCENT() const {
    if (ALL_Checkpoints.empty()) return 0.f;
    return float(GameplayInfo.CHECKPOINTS_COMPLETED) / float(ALL_Checkpoints.size());
}

int DeliveryJob::GET_MONEY_PLAYER() const {
    // The share goes by stops, not by distance: 2 of 5 stops on a route worth 430 pay 172.
    return RoundToInt(GET_DELIVERY_PERCENT() * float(GET_MONEY_ROUTE()));
}

int DeliveryJob::GET_XP_PLAYER() const {
    return RoundToInt(Settings.XP_PER_MONEY * float(GET_MONEY_PLAYER()));
}

Ref<CheckpointJob> DeliveryJob::GetNearestCheckpoint(Vec3 position, bool setEnabled) const {
    Ref<CheckpointJob> nearest;
    float best = kInfinity;
    for (const Ref<CheckpointJob>& stop : NEXT_Checkpoints) {
        if (!stop) continue;
        const float distance = Distance(position, stop->WorldPosition());
        if (distance < best) best = distance, nearest = stop;
    }
    if (nearest && setEnabled) nearest->SetEnableVisual(true);
    return nearest;
}

void DeliveryJob::CompleteCheckpoint(CheckpointJob& checkpoint) {
    const auto pending = std::ranges::find(NEXT_Checkpoints, &checkpoint);
    // A stop that is not pending, such as one reported twice, is not counted again.
    if (pending == NEXT_Checkpoints.end()) return;
    ++GameplayInfo.CHECKPOINTS_COMPLETED;
    checkpoint.SetEnableVisual(false);
    NEXT_Checkpoints.erase(pending);
    CURRENT_Checkpoint = nullptr;
    if (NEXT_Checkpoints.size() == 1) {
        // A single stop left needs no distance search; it is lit below.
        CURRENT_Checkpoint = NEXT_Checkpoints.front();
    } else if (!NEXT_Checkpoints.empty()) {
        CURRENT_Checkpoint = GetNearestCheckpoint(checkpoint.WorldPosition(), true);
    }
    if (CURRENT_Checkpoint) CURRENT_Checkpoint->SetEnableVisual(true);
}

void DeliveryJob::CalculeTotalRouteDistance() {
    float sum = 0.f;
    // Adds up the legs from the collect point through the stops in drawn order. Legs of 1000 and
    // 2000 m give 3900 with the factor. The collect point and every stop must be set.
    Vec3 from = COLECT_Point->WorldPosition();
    for (const Ref<CheckpointJob>& stop : ALL_Checkpoints) {
        sum += MinimapRoute::CalculeTargetRouteDistance(from, stop->WorldPosition());
        from = stop->WorldPosition();
    }
    RouteInfo.TOTAL_DISTANCE = sum * kDistanceFactor;
}

void DeliveryJob::CalculePlayerDistance() {
    const Ref<Transform> car = PlayerCarManager::player_targetVehicle.transform();
    if (!car) return;
    const Vec3 position = car->Position();
    // A zero position means no sample yet, so the first call adds nothing instead of the distance
    // from the world's origin.
    if (SqrLength(lastPlayerCarPosition) < 1e-10f) lastPlayerCarPosition = position;
    // Reads the old position and stores the new one in one step. Moving 10 m between samples adds
    // 13.
    GameplayInfo.PLAYER_DISTANCE +=
        Distance(std::exchange(lastPlayerCarPosition, position), position) * kDistanceFactor;
}

}  // namespace KorvelStudios
