#pragma once

#include <memory>
#include <span>
#include <vector>

#include "jobs_world/delivery/DeliveryJob.h"
#include "jobs_world/jobs/JobLogic.h"

namespace KorvelStudios {

/// The food and object offers of a gameplay scene, and the round that was accepted.
class DeliveryJobManager final : public JobLogic {
public:
    using JobPtr = std::shared_ptr<DeliveryJob>;

    /// Empty outside a gameplay scene.
    static inline engine::Ref<DeliveryJobManager> Instance;
    /// Offers age only while this is set, so that a tutorial can hold them.
    static inline bool canRemoveJob = true;

    JobPtr currentJob;                                          ///< accepted last; it stays after the round
    std::vector<JobPtr> foodDeliveryJobs, objectsDeliveryJobs;  ///< oldest first

    /// The manager for a new scene, which the caller keeps.
    static std::unique_ptr<DeliveryJobManager> Intialize();
    /// None outside a gameplay scene.
    static std::span<const JobPtr> Offers(DeliveryType type);

    void AddDeliveryJob(JobPtr job);
    void RequestStartDeliveryJob(JobPtr job);
    /// A lit checkpoint was entered while the round runs.
    void OnCheckpoint(CheckpointJob& checkpoint);
    /// After the payout was confirmed.
    void OnExitJob();

    void OnStartJob() override;
    /// The round stays in progress until its payout is confirmed.
    void OnCompleteJob() override;
    void OnFailJob() override {}
    void OnCancelJob() override;
    void UpdateWhenWorking() override;
    void OnTick() override;

    /// Whether the payout of this round has opened; it opens once.
    bool payoutOpened = false;

private:
    std::vector<JobPtr>& ListOf(DeliveryType type) {
        return type == DeliveryType::Food ? foodDeliveryJobs : objectsDeliveryJobs;
    }
};

}  // namespace KorvelStudios
