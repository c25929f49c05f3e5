/*
 * Runs the life cycle of a run: Initialize makes its manager, a Start method fills in the mode,
 * UpdateWhenWorking advances its clocks, FinishOnce ends it and OnExitJob releases the player
 * after the payout. What happens in the world is left to EnergiaJobGameplay, which reports an
 * ending back through FinishOnce.
 */
#include "jobs_world/energy/EnergiaJobManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "jobs_world/energy/EnergiaJobGameplay.h"
#include "jobs_world/energy/EnergiaWorld.h"
#include "jobs_world/jobs/JobTransition.h"
#include "jobs_world/jobs/JobsManager.h"
#include "shell/adverts/AdManager.h"
#include "shell/flow/PauseGameManager.h"

using namespace engine;

namespace KorvelStudios::Gameplay::GameJob::Energia {

Ref<EnergiaJobManager> EnergiaJobManager::Initialize() {
    if (!JobsManager::Instance) return nullptr;
    auto manager = std::make_unique<EnergiaJobManager>();
    // Moving the unique_ptr below does not move the manager itself, so this reference still points
    // at it afterwards.
    cached_instance = *manager;
    JobsManager::Instance->KeepRun(std::move(manager));
    return cached_instance;
}

void EnergiaJobManager::StartTimeJob() {
    Start(EnergiaJob::CREATE_NEW_TIMED());
}

void EnergiaJobManager::StartTimeJobEasyMode() {
    Start(EnergiaJob::CREATE_NEW_TIMED_EASY());
}

void EnergiaJobManager::StartUnTimeJob() {
    Start(EnergiaJob::CREATE_NEW_UNTIMED());
}

void EnergiaJobManager::Start(EnergiaJob job) {
    if (JobsManager::IsWorking()) return;
    // Stored before OnStartJob, whose gameplay step reads the mode from currentJob.
    currentJob = std::move(job);
    JobsManager::Initialize(*this);
    OnStartJob();
}

void EnergiaJobManager::OnStartJob() {
    Begin();
    try {
        EnergiaJobGameplay::OnStartJob();
    } catch (const std::exception& fault) {
        Log::Error("The energy run could not start: {}", fault.what());
    }
}

void EnergiaJobManager::OnCancelJob() {
    FinishOnce(JobState::Canceled);
}

void EnergiaJobManager::FinishOnce(JobState endState) {
    if (IsEnding()) return;
    // Set before the finish step, so a second request returns above and the first end state
    // stands.
    BeginEnding();
    state = endState;
    EnergiaJobGameplay::OnFinishJob();
}

void EnergiaJobManager::UpdateWhenWorking() {
    if (state != JobState::InProgress || IsEnding()) return;
    if (PauseGameManager::IsPlayerPaused || AdManager::isAdRunning) return;
    const float step = Time::RealDelta();
    EnergiaJobRouteGameplayInfos& info = currentJob.GameplayInfo;
    info.PLAYER_TIME += step;
    currentJob.CalculePlayerRouteDistance();
    // Time played and distance are already counted here, for untimed runs and held clocks too.
    if (!currentJob.Settings.IS_TIMED || currentJob.pauseTimer) return;

    info.TIME_LEFT -= step;
    if (info.COMPLETED_COUNT > 9) {
        if (info.BONUS_TIME_LEFT > 0.f) {
            info.BONUS_TIME_LEFT -= step;
        } else {
            // The timer screen compares this value with exactly 0. A step of 0.02 s can take 0.01
            // down to -0.01, which the next update turns into 0 as it shows the ring.
            info.BONUS_TIME_LEFT = 0.f;
            const Ref<EmpresaEnergiaLocation> company = EmpresaEnergiaLocation::location;
            if (company && company->timeTrigger && !company->timeTrigger->Shown()) company->timeTrigger->Show(true);
        }
    }
    if (info.TIME_LEFT <= 0.f) {
        // Keeps a negative time off the screen while the time-out panel waits.
        info.TIME_LEFT = 0.f;
        EnergiaJobGameplay::OnTimeOut();
    }
}

void EnergiaJobManager::OnExitJob() {
    state = JobState::None;
    PauseGameManager::SetPaused(false);
    HoldPlayerCar(false);
}

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
