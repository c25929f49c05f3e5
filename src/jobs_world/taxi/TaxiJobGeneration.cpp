/*
 * Makes taxi offers by drawing a passenger, a pick-up and a destination, in that order, since the
 * destination is sought around the pick-up. Each draw is a closure that the main thread prepares
 * and that can then run elsewhere. GenerateJobAsync runs the draws on workers and adds the
 * finished offer to the manager itself, while GenerateJob runs them on the spot and leaves adding
 * to its caller. Passengers and pick-ups of the present offers are handed to the draws as taken.
 */
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/math/Random.h"
#include "jobs_world/map/MinimapRoute.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiPassengersData.h"
#include "places/checkpoints/JobCheckpoints.h"
#include "player_vehicles/player_car/PlayerCarManager.h"

using namespace engine;

// Each pick below is prepared on the main thread, from the world as it is then, and holds copies of all that it reads:
// it can run on any thread, whatever happens to the scene meanwhile.

namespace KorvelStudios {
namespace {

// Metres in a straight line
constexpr float kNearestPickUp = 20.f, kFarthestPickUp = 600.f;
constexpr float kShortestRide = 250.f, kLongestRide = 1500.f;

/// An index into the registry of checkpoints.
using CheckpointPick = std::function<std::optional<int>()>;

std::function<const Passenger*()> GetRandomPassenger() {
    std::vector<const Passenger*> taken;
    for (const auto& offer : TaxiJobManager::Offers()) taken.push_back(offer->RouteInfo.PASSENGER_DATA);
    // The generator is forked while still on the main thread, so the closure draws from its own
    // and does not touch the shared one. Drawing changes it, hence `mutable`.
    return [&catalogue = TaxiPassengersData::instance(), taken, random = Random::Shared().Fork()]() mutable {
        return catalogue.GetRandomPassenger(taken, random);
    };
}

CheckpointPick PickOnArea(CheckpointSurvey survey, JobTypeCheckpoint type, Vec3 around, float nearest, float farthest) {
    return [=, survey = std::move(survey), random = Random::Shared().Fork()]() mutable {
        const std::vector<int> candidates = survey.OnArea(type, around, nearest, farthest);
        // No checkpoint in range gives an empty pick, which Picked turns into null.
        return candidates.empty() ? std::nullopt : std::optional(random.Pick(candidates));
    };
}

CheckpointPick GetRandomPassengerPoint() {
    const JobCheckpoints& registry = *JobCheckpoints::Instance;
    CheckpointSurvey survey = registry.Survey();
    for (const auto& offer : TaxiJobManager::Offers()) {
        const auto taken = std::ranges::find(registry.checkpoints, offer->PASSENGER_checkpoint);
        // The place found in the registry indexes the survey, so both must be in the same order.
        // Only this copy is changed: the checkpoint can be drawn again once its offer is gone.
        survey.sites.at(taken - registry.checkpoints.begin()).types.EnterPassenger = false;
    }
    return PickOnArea(std::move(survey), {.EnterPassenger = true}, PlayerCarManager::player_targetVehicle.position,
                      kNearestPickUp, kFarthestPickUp);
}

CheckpointPick GetRandomPassengerDestiny(Vec3 pickUp) {
    // Destinations of other offers are not left out, so two offers may share one. The shortest
    // distance also rules out the pick-up itself, which lies at 0 m.
    return PickOnArea(JobCheckpoints::Instance->Survey(), {.ExitPassenger = true}, pickUp, kShortestRide, kLongestRide);
}

Ref<CheckpointJob> Picked(std::optional<int> index) {
    // The index was drawn from a survey taken earlier, so the registry must keep its order while a
    // pick is under way.
    return index ? JobCheckpoints::Instance->checkpoints[*index] : nullptr;
}

void MeasureRoute(TaxiJob& job) {
    job.RouteInfo.TOTAL_DISTANCE = TaxiJob::CalculeRouteDistance(job.PASSENGER_checkpoint->WorldPosition(),
                                                                 job.DESTINY_checkpoint->WorldPosition());
}

Routine FillOnWorkers(std::shared_ptr<TaxiJob> job) {
    auto passenger = Workers::Run(GetRandomPassenger());
    job->RouteInfo.PASSENGER_DATA = co_await passenger;
    // An exception ends the routine at the first failed pick; Generate logs it and reports a null
    // job.
    if (!job->RouteInfo.PASSENGER_DATA) throw std::runtime_error("Failed to generate random passenger data.");

    auto pickUp = Workers::Run(GetRandomPassengerPoint());
    job->PASSENGER_checkpoint = Picked(co_await pickUp);
    if (!job->PASSENGER_checkpoint) throw std::runtime_error("Failed to generate random passenger checkpoint.");

    // Can only be prepared here, once the pick-up is known.
    auto destination = Workers::Run(GetRandomPassengerDestiny(job->PASSENGER_checkpoint->WorldPosition()));
    job->DESTINY_checkpoint = Picked(co_await destination);
    if (!job->DESTINY_checkpoint) throw std::runtime_error("Failed to generate random destiny checkpoint.");

    MeasureRoute(*job);
}

Routine Generate(std::function<void(std::shared_ptr<TaxiJob>, bool)> onComplete) {
    auto job = std::make_shared<TaxiJob>();
    try {
        co_await FillOnWorkers(job);
    } catch (const std::exception& error) {
        Log::Error("Error generating job: {}", error.what());
        job = nullptr;
    }
    // Added before the callback runs, so the callback finds the offers already updated.
    if (job) TaxiJobManager::Instance()->AddTaxiJob(job);
    if (onComplete) onComplete(job, job != nullptr);
}

}  // namespace

void TaxiJob::GenerateJobAsync(std::function<void(std::shared_ptr<TaxiJob>, bool)> OnComplete) {
    StartRoutine(TaxiJobManager::Instance(), Generate(std::move(OnComplete)));
}

std::shared_ptr<TaxiJob> TaxiJob::GenerateJob() {
    auto job = std::make_shared<TaxiJob>();
    // The first call prepares the pick, the second runs it here.
    job->RouteInfo.PASSENGER_DATA = GetRandomPassenger()();
    // Stricter than the way over the workers, which also accepts a passenger without a template
    // and a checkpoint without a passengerPoint; SpawnPassengerNPC copes with both. A failed pick
    // is not tried again.
    if (!job->RouteInfo.PASSENGER_DATA || !job->RouteInfo.PASSENGER_DATA->npcTemplate) return nullptr;
    job->PASSENGER_checkpoint = Picked(GetRandomPassengerPoint()());
    if (!job->PASSENGER_checkpoint || !job->PASSENGER_checkpoint->passengerPoint) return nullptr;
    job->DESTINY_checkpoint = Picked(GetRandomPassengerDestiny(job->PASSENGER_checkpoint->WorldPosition())());
    if (!job->DESTINY_checkpoint) return nullptr;
    MeasureRoute(*job);
    return job;
}

float TaxiJob::CalculeRouteDistance(Vec3 from, Vec3 to) {
    // Pay is worked out from this longer distance: a route of 2000 m counts as 2600 m, which at
    // 0.175 a metre makes 455.
    return MinimapRoute::CalculeTargetRouteDistance(from, to) * kDistanceFactor;
}

}  // namespace KorvelStudios
