/*
 * Builds a delivery job away from the main thread: it draws a collect point, then stops around it,
 * and adds the finished job to the manager's offers. GenerateJobAsync starts Generate, which
 * awaits FillOnWorkers. There the two picks run one after the other, because the second needs the
 * position that the first one found. The picks return indices, which the routine turns into
 * checkpoint references. A failed pick is thrown in FillOnWorkers, and Generate catches it and
 * reports a null job.
 */
#include <array>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/math/Random.h"
#include "jobs_world/delivery/DeliveryJob.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "places/checkpoints/JobCheckpoints.h"

using namespace engine;

// The picks run on workers over a copy of the registry taken on the main thread, so the scene may change meanwhile;
// the routine that waits for them belongs to the delivery manager and ends with its scene.

namespace KorvelStudios {
namespace {

constexpr float kNearestStop = 150.f;                                    // metres in a straight line
// One entry is drawn for each job, so the outer limit varies from 700 to 1800 while the inner one
// stays at 150.
constexpr std::array<int, 5> kFarthestStop{700, 900, 1000, 1500, 1800};  // metres in a straight line
constexpr int kFewestStops = 2, kMostStops = 5;

// The survey and the generator are captured when this is called, not when the worker runs the
// pick. The result is a position in survey.sites that FillOnWorkers uses on the registry, so both
// must keep the same order.
std::function<std::optional<int>()> GetRandomColectPoint(DeliveryType type) {
    return [type, survey = JobCheckpoints::Instance->Survey(), random = Random::Shared().Fork()]() mutable {
        std::vector<int> candidates;
        for (int i = 0; i < std::ssize(survey.sites); ++i) {
            const ColectPoint& collects = survey.sites[i].collects;
            if (type == DeliveryType::Food ? collects.colectFood : collects.colectObjects) candidates.push_back(i);
        }
        return candidates.empty() ? std::nullopt : std::optional(random.Pick(candidates));
    };
}

std::function<std::vector<int>()> GetRandomDeliveryCheckpoints(DeliveryType type, Vec3 collectPosition) {
    return [type, collectPosition, survey = JobCheckpoints::Instance->Survey(),
            random = Random::Shared().Fork()]() mutable {
        // The upper bound of Range is exclusive, hence the + 1: the count is 2 to 5.
        const int count = random.Range(kFewestStops, kMostStops + 1);
        const float farthest = float(random.Pick(kFarthestStop));
        const JobTypeCheckpoint filter{.food = type == DeliveryType::Food, .objects = type == DeliveryType::Object};
        std::vector<int> candidates = survey.OnArea(filter, collectPosition, kNearestStop, farthest), drawn;
        // A drawn candidate is erased, so no index comes up twice. Too few candidates end the draw
        // early: a count of 4 with 3 candidates gives 3 stops.
        while (std::ssize(drawn) < count && !candidates.empty()) {
            const auto pick = candidates.begin() + random.Range(0, int(candidates.size()));
            drawn.push_back(*pick);
            candidates.erase(pick);
        }
        return drawn;
    };
}

Routine FillOnWorkers(std::shared_ptr<DeliveryJob> job) {
    const JobCheckpoints::List& registry = JobCheckpoints::Instance->checkpoints;
    auto collect = Workers::Run(GetRandomColectPoint(job->deliveryType));
    const std::optional<int> collectIndex = co_await collect;
    if (collectIndex) job->COLECT_Point = registry.at(*collectIndex);
    // Covers both a pick without candidates and a checkpoint whose reference is empty by now.
    if (!job->COLECT_Point) throw std::runtime_error("Failed to generate random collect point.");

    auto stops = Workers::Run(GetRandomDeliveryCheckpoints(job->deliveryType, job->COLECT_Point->WorldPosition()));
    for (const int index : co_await stops)
        if (const Ref<CheckpointJob>& stop = registry.at(index)) job->ALL_Checkpoints.push_back(stop);
    if (job->ALL_Checkpoints.empty()) throw std::runtime_error("Failed to generate random delivery checkpoints.");
    // NEXT_Checkpoints starts as a copy; ALL_Checkpoints keeps the full set, whose size the
    // screens show as the total.
    job->NEXT_Checkpoints = job->ALL_Checkpoints;

    job->CURRENT_Checkpoint = job->GetNearestCheckpoint(job->COLECT_Point->WorldPosition(), false);
    job->CalculeTotalRouteDistance();
}

Routine Generate(DeliveryType type, std::function<void(std::shared_ptr<DeliveryJob>, bool)> onComplete) {
    auto job = std::make_shared<DeliveryJob>();
    job->deliveryType = type;
    try {
        co_await FillOnWorkers(job);
    } catch (const std::exception& error) {
        Log::Error("Error generating job: {}", error.what());
        job = nullptr;
    }
    // The job is listed only once it is complete, and before the callback hears of it.
    if (job) DeliveryJobManager::Instance->AddDeliveryJob(job);
    if (onComplete) onComplete(job, job != nullptr);
}

}  // namespace

void DeliveryJob::GenerateJobAsync(DeliveryType deliveryType,
                                   std::function<void(std::shared_ptr<DeliveryJob>, bool)> OnComplete) {
    // Without a manager or a registry no routine starts, and OnComplete is not called.
    if (!DeliveryJobManager::Instance || !JobCheckpoints::Instance) return;
    StartRoutine(DeliveryJobManager::Instance, Generate(deliveryType, std::move(OnComplete)));
}

}  // namespace KorvelStudios
