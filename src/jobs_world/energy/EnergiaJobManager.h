#pragma once

#include <memory>

#include "jobs_world/energy/EnergiaJob.h"
#include "jobs_world/jobs/JobLogic.h"

namespace KorvelStudios::Gameplay::GameJob::Energia {

/// A run of the energy company. Each run gets a fresh manager, which the job loop of the gameplay scene keeps, so that
/// nothing of a run outlives its scene.
class EnergiaJobManager final : public JobLogic {
public:
    EnergiaJob currentJob;

    /// A fresh manager for the next run, in the hands of the job loop; empty outside a gameplay scene.
    static engine::Ref<EnergiaJobManager> Initialize();
    /// Empty outside a gameplay scene and before the first run of one.
    static engine::Ref<EnergiaJobManager> Instance() { return cached_instance; }
    /// The current run while it reacts to the world.
    static bool RunIsWorking() { return cached_instance && cached_instance->IsWorking(); }

    void StartTimeJob();
    void StartTimeJobEasyMode();
    void StartUnTimeJob();

    void OnStartJob() override;
    void OnCompleteJob() override { state = JobState::Finished; }
    void OnFailJob() override { state = JobState::Fail; }
    void OnCancelJob() override;
    /// The countdown, on real time: it runs on under the minigame but not under the player's pause or an advert.
    void UpdateWhenWorking() override;
    void OnTick() override {}
    /// From the payout's confirm.
    void OnExitJob();

    /// The run's ending: the finish step, once. A cancel, a give-up, a time-out or the company after it do nothing.
    /// `endState` replaces InProgress, which an untimed run keeps.
    void FinishOnce(JobState endState);

private:
    void Start(EnergiaJob job);

    static inline engine::Ref<EnergiaJobManager> cached_instance;
};

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
