#pragma once

#include <memory>
#include <span>
#include <vector>

#include "jobs_world/jobs/JobLogic.h"
#include "jobs_world/taxi/TaxiJob.h"

namespace KorvelStudios {

/// The taxi offers of a gameplay scene, and the ride that was accepted.
class TaxiJobManager final : public JobLogic {
public:
    using JobPtr = std::shared_ptr<TaxiJob>;

    /// Offers age only while this is set, so that a tutorial can hold them.
    static inline bool canRemoveJob = true;

    std::vector<JobPtr> avaliableJobs;  ///< oldest first
    JobPtr currentJob;                  ///< accepted last; it stays after the ride

    /// The manager for a new scene, which the caller keeps.
    static std::unique_ptr<TaxiJobManager> Initialize();
    /// Empty outside a gameplay scene.
    static engine::Ref<TaxiJobManager> Instance() { return cached_instance; }
    /// None outside a gameplay scene.
    static std::span<const JobPtr> Offers();

    void AddTaxiJob(JobPtr taxiJob);
    /// For developers: makes an offer on the spot.
    void CREATE_TAXI_JOB_ROUTE();
    /// Takes the offer off the list even when another job keeps it from starting.
    void RequestStartTaxiJob(JobPtr taxiJob);

    void OnStartJob() override;
    void OnCompleteJob() override;
    void OnFailJob() override;
    void OnCancelJob() override;
    void UpdateWhenWorking() override;
    void OnTick() override;
    /// Ends the ride, whatever its outcome.
    void OnExitJob();

    void OnCheckpoint(const CheckpointJob& current_checkpoint);
    void OnPlayerCollision(float impact);

private:
    static inline engine::Ref<TaxiJobManager> cached_instance;
};

}  // namespace KorvelStudios
