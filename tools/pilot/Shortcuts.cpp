/*
 * Moves the game on by one random jump for each call: to a job's next stop, to a new job, to the
 * fuel pump or to an empty tank. TakeShortcut picks the jump and leaves jobs to AdvanceRide or
 * AdvanceRound. Nothing is remembered here between calls; progress is read from the game's
 * managers, so a job is accepted in one call and driven in later ones. The jumps move the car, so
 * the player must be in it first.
 */
#include "pilot/Shortcuts.h"

#include "characters/PlayerOnFoot.h"
#include "engine/core/Time.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "places/checkpoints/CheckpointJob.h"
#include "player_vehicles/fuel/FuelStationLocation.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "player_vehicles/player_car/PlayerCarManager.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

// Lifts the car by 0.15 over the given position and turns it the way the pose faces.
void ArriveAt(Pose pose) {
    PlayerCarManager::SetVehiclePosition(PlayerCarManager::playerOwnVehicle, pose.position + kUp * 0.15f,
                                         pose.rotation);
}

// The offset turns with the car, so the player lands two units to the car's own left, whichever
// way it points. Getting in is left to other input; until then each call ends here.
void StandByTheCar() {
    const Pose car = PlayerCarManager::playerOwnVehicle.transform()->WorldPose();
    PlayerOnFoot::Teleport(car.position + car.rotation * kLeft * 2.f, kIdentity);
}

void AdvanceRide(TaxiJobManager& taxi, Random& random) {
    if (taxi.state == JobState::None) {
        taxi.CREATE_TAXI_JOB_ROUTE();
        // Takes the last offer half of the time; otherwise the ride stays unstarted and a later
        // call tries again.
        if (!taxi.avaliableJobs.empty() && random.Chance(0.5f)) taxi.RequestStartTaxiJob(taxi.avaliableJobs.back());
        return;
    }
    // The enabled checkpoint is the next stop. When neither is enabled the car stays where it is.
    for (const auto& stop : {taxi.currentJob->PASSENGER_checkpoint, taxi.currentJob->DESTINY_checkpoint})
        if (stop->isEnabled) return ArriveAt(stop->transform().WorldPose());
}

void AdvanceRound(DeliveryJobManager& delivery, Random& random) {
    if (!JobsManager::IsWorking()) {
        const DeliveryType kind = random.Chance(0.5f) ? DeliveryType::Food : DeliveryType::Object;
        // The drawn kind comes first and the other is the fallback. With Object drawn the order is
        // Object, Food, Object, where the repeat finds nothing new.
        for (const DeliveryType listed : {kind, DeliveryType::Food, DeliveryType::Object}) {
            const auto offers = DeliveryJobManager::Offers(listed);
            if (!offers.empty()) return delivery.RequestStartDeliveryJob(offers.back());
        }
        // Reached only when neither kind has an offer. The call ends without a round, and a later
        // one looks for the offer again.
        return DeliveryJob::GenerateJobAsync(kind);
    }
    if (!delivery.IsWorking() || !delivery.currentJob) return;
    for (const auto& stop : {delivery.currentJob->COLECT_Point, delivery.currentJob->CURRENT_Checkpoint})
        if (stop && stop->isEnabled) return ArriveAt(stop->transform().WorldPose());
}

}  // namespace

void TakeShortcut(Random& random) {
    const Ref<TaxiJobManager> taxi = TaxiJobManager::Instance();
    // These tests come before the first draw, so a call that does nothing leaves the random
    // sequence as it was.
    if (!taxi || !PlayerCarManager::playerOwnVehicle || Time::Scale() == 0.f) return;
    if (!PlayerCarManager::IsPlayerInVehicle()) return StandByTheCar();

    // One draw decides among all the jumps: 0.5 goes on with a job, 0.85 drives to the pump and
    // 0.95 empties the tank.
    const float draw = random.Value();
    if (draw < 0.8f) {
        // Whichever job runs goes on; with none, either kind may start.
        const Ref<DeliveryJobManager> delivery = DeliveryJobManager::Instance;
        // The coin is tossed only when no job runs. Without a delivery manager the taxi gets the
        // turn.
        const bool round = delivery && (delivery->IsWorking() || (!JobsManager::IsWorking() && random.Chance(0.5f)));
        round ? AdvanceRound(*delivery, random) : AdvanceRide(*taxi, random);
    } else if (draw < 0.9f) {
        const Pose pump = FuelStationLocation::mainFuelLocation->transform().WorldPose();
        // ArriveAt adds its 0.15 again, so the car ends 0.85 below the pump's own position.
        ArriveAt({pump.position + kDown, pump.rotation});
    } else {
        PlayerCarManager::playerOwnVehicle.gameObject()->Get<FuelSystem>()->SetFuelPercentage(0.f);
    }
}

}  // namespace pilot
