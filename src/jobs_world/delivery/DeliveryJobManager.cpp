/*
 * Keeps the two offer lists and steers the accepted round. Offers arrive through AddDeliveryJob,
 * age in OnTick, and leave when they lapse or when RequestStartDeliveryJob makes one of them
 * currentJob. From then on the round's deliveryState decides what entering a checkpoint does and
 * whether time is counted. The static Instance is how the screens reach this state.
 */
#include "jobs_world/delivery/DeliveryJobManager.h"

#include "jobs_world/delivery/DeliveryJobGameplay.h"
#include "jobs_world/delivery/DeliveryJobUIManager.h"
#include "jobs_world/jobs/JobTransition.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/map/MapParameters.h"
#include "jobs_world/map/MinimapRoute.h"
#include "places/checkpoints/CheckpointJob.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/NotificationBannerManager.h"

using namespace engine;

namespace KorvelStudios {
namespace {

void RefreshList() {
    if (DeliveryJobUIManager::Instance) DeliveryJobUIManager::Instance->UpdateUI();
}

// Given to the banner as its action, so the UI manager is looked up when the action runs, not when
// the banner is made.
void OpenFoodList() {
    if (DeliveryJobUIManager::Instance) DeliveryJobUIManager::Instance->OpenListFood();
}

void OpenObjectList() {
    if (DeliveryJobUIManager::Instance) DeliveryJobUIManager::Instance->OpenListObjects();
}

void Darken(const Ref<CheckpointJob>& checkpoint) {
    if (checkpoint) checkpoint->SetEnableVisual(false);
}

}  // namespace

std::unique_ptr<DeliveryJobManager> DeliveryJobManager::Intialize() {
    auto manager = std::make_unique<DeliveryJobManager>();
    Instance = *manager;
    // The flag is static and outlives a scene, so a hold left by an earlier one is lifted here.
    canRemoveJob = true;
    return manager;
}

std::span<const DeliveryJobManager::JobPtr> DeliveryJobManager::Offers(DeliveryType type) {
    if (!Instance) return {};
    return Instance->ListOf(type);
}

void DeliveryJobManager::AddDeliveryJob(JobPtr job) {
    if (!job) return;
    // Read before the move below, which leaves job empty.
    const bool food = job->deliveryType == DeliveryType::Food;
    ListOf(job->deliveryType).push_back(std::move(job));
    if (JobsManager::CanShowNotifications() && !GameUI::IsOverlappingUI()) {
        NotificationBannerManager::Notificate(
            food ? "[Fast Food] nova rota disponível no app!" : "[Entregas] nova rota disponível no app!",
            food ? OpenFoodList : OpenObjectList, food ? "fastfood" : "inventory_2");
    }
    RefreshList();
    JobsManager::OnGenerateJob();
}

void DeliveryJobManager::OnTick() {
    if (!canRemoveJob) return;
    for (std::vector<JobPtr>* offers : {&foodDeliveryJobs, &objectsDeliveryJobs}) {
        for (const JobPtr& offer : *offers) offer->Settings.TIME_TO_DELETE_ROUTE -= 1.f;
        // Zero still counts as listed: an offer with 1 left stays at 0 after one tick and goes at
        // -1 on the next.
        std::erase_if(*offers, [](const JobPtr& offer) { return offer->Settings.TIME_TO_DELETE_ROUTE < 0.f; });
    }
    RefreshList();
}

void DeliveryJobManager::RequestStartDeliveryJob(JobPtr job) {
    if (!job || JobsManager::IsWorking()) return;
    // Once out of its list the job no longer ages in OnTick. It must be erased before the move,
    // while job still points to it.
    std::erase(ListOf(job->deliveryType), job);
    currentJob = std::move(job);
    OnStartJob();
}

void DeliveryJobManager::OnStartJob() {
    JobsManager::Initialize(*this);
    Begin();
    // Reset before the gameplay starts, or the new round would inherit the opened payout of the
    // last one.
    payoutOpened = false;
    DeliveryJobGameplay::OnStartJob();
}

void DeliveryJobManager::OnCompleteJob() {
    // Leaving Colected is enough to stop the clock and to make OnCheckpoint ignore further
    // entries.
    currentJob->deliveryState = DeliveryState::Delivered;
}

void DeliveryJobManager::OnCancelJob() {
    BeginEnding();
    state = JobState::Canceled;
    DeliveryJobGameplay::OnCancelJob();
}

// While the state is CanColect only the round's own collect point has an effect, so driving into a
// stop too early does nothing.
void DeliveryJobManager::OnCheckpoint(CheckpointJob& checkpoint) {
    if (!currentJob) return;
    if (currentJob->COLECT_Point == &checkpoint && currentJob->deliveryState == DeliveryState::CanColect) {
        DeliveryJobCheckpointEvents::OnColectPoint_Event(checkpoint);
    } else if (currentJob->deliveryState == DeliveryState::Colected) {
        DeliveryJobCheckpointEvents::OnDeliveryPoint_Event(checkpoint);
    }
}

void DeliveryJobManager::UpdateWhenWorking() {
    if (state != JobState::InProgress || !currentJob) return;
    if (PauseGameManager::isGamePaused() || PauseGameManager::IsFreezed) return;
    // The drive to the collect point is not timed: PLAYER_TIME and the distance start with the
    // collected goods.
    if (currentJob->deliveryState != DeliveryState::Colected) return;
    currentJob->GameplayInfo.PLAYER_TIME += Time::Delta();
    currentJob->CalculePlayerDistance();
}

void DeliveryJobManager::OnExitJob() {
    state = JobState::None;
    PauseGameManager::SetPaused(false);
    HoldPlayerCar(false);
    MinimapRoute::DisableGPSRoute();
    Game::Map::MapParameters::hideOthers = false;
    // The pause, the car and the map are released above this check, so that happens even without a
    // round.
    if (!currentJob) return;
    Darken(currentJob->COLECT_Point);
    for (const Ref<CheckpointJob>& stop : currentJob->ALL_Checkpoints) Darken(stop);
}

}  // namespace KorvelStudios
