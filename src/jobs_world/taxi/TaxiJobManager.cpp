/*
 * Keeps the list of taxi offers and the state of the one ride being driven. Offers come in through
 * AddTaxiJob, run out in OnTick, or move into currentJob through RequestStartTaxiJob. During a
 * ride, checkpoints and collisions are passed on to TaxiJobGameplay, which calls back to complete,
 * fail or leave the job. Its functions use currentJob untested, so it has to be set before
 * OnStartJob and stay set until OnExitJob has run.
 */
#include "jobs_world/taxi/TaxiJobManager.h"

#include "jobs_world/jobs/JobTransition.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/map/MinimapRoute.h"
#include "jobs_world/taxi/TaxiJobGameplay.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"
#include "jobs_world/taxi/TaxiPassengersData.h"
#include "places/checkpoints/CheckpointJob.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/NotificationBannerManager.h"
#include "vehicle/damage/VehicleDamageController.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr std::size_t kMostOffers = 11;

void RefreshList() {
    if (TaxiJobUIManager::Instance) TaxiJobUIManager::Instance->UpdateUI();
}

void OpenList() {
    if (TaxiJobUIManager::Instance) TaxiJobUIManager::Instance->OpenList();
}

Ref<Vantor::VehicleDamageController> PlayerCarDamage() {
    const Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    return car ? car->Get<Vantor::VehicleDamageController>() : nullptr;
}

}  // namespace

std::unique_ptr<TaxiJobManager> TaxiJobManager::Initialize() {
    auto manager = std::make_unique<TaxiJobManager>();
    cached_instance = *manager;
    // Shared by all managers, so a value left from an earlier one is reset.
    canRemoveJob = true;
    TaxiPassengersData::Initialize();
    return manager;
}

std::span<const TaxiJobManager::JobPtr> TaxiJobManager::Offers() {
    if (!cached_instance) return {};
    return cached_instance->avaliableJobs;
}

void TaxiJobManager::AddTaxiJob(JobPtr taxiJob) {
    // New offers go in at the back, so the front one is the oldest.
    if (avaliableJobs.size() >= kMostOffers) avaliableJobs.erase(avaliableJobs.begin());
    if (taxiJob && taxiJob->RouteInfo.PASSENGER_DATA) {
        avaliableJobs.push_back(std::move(taxiJob));
        // Only the banner depends on the settings and on what is on screen; the offer is listed
        // and reported to JobsManager either way.
        if (JobsManager::CanShowNotifications() && !GameUI::IsOverlappingUI())
            NotificationBannerManager::Notificate("[Taxi] Nova rota disponível!", OpenList, "local_taxi");
        JobsManager::OnGenerateJob();
    }
    RefreshList();
}

void TaxiJobManager::CREATE_TAXI_JOB_ROUTE() {
    if (IsWorking()) return;
    // Room is made first, so that the oldest offer's passenger and pick-up can be drawn again.
    if (avaliableJobs.size() >= kMostOffers) avaliableJobs.erase(avaliableJobs.begin());
    // A full list of 11 is down to 10 by now, so AddTaxiJob drops no second offer. If the result
    // is null, it only refreshes the list.
    AddTaxiJob(TaxiJob::GenerateJob());
}

void TaxiJobManager::OnTick() {
    if (!canRemoveJob) return;
    for (const JobPtr& offer : avaliableJobs) offer->Settings.TIME_TO_DELETE_ROUTE -= 1.f;
    // Zero is still kept: an offer that starts at 40 survives 40 ticks and goes with the 41st, at
    // -1.
    std::erase_if(avaliableJobs, [](const JobPtr& offer) { return offer->Settings.TIME_TO_DELETE_ROUTE < 0.f; });
    RefreshList();
}

void TaxiJobManager::RequestStartTaxiJob(JobPtr taxiJob) {
    // The parameter is a pointer of its own, so erasing the list's entry cannot destroy the job.
    // The offer leaves the list even when the next line refuses to start it.
    std::erase(avaliableJobs, taxiJob);
    if (!taxiJob || JobsManager::IsWorking()) return;
    currentJob = std::move(taxiJob);
    OnStartJob();
}

void TaxiJobManager::OnStartJob() {
    currentJob->passengerState = PassengerState::WaitingPlayer;
    Begin();
    // OnExitJob undoes this connection. Without a damage controller on the car, the ride runs with
    // no collisions reported from here.
    if (const auto damage = PlayerCarDamage())
        damage->onCollisionCallback.Connect(this, &TaxiJobManager::OnPlayerCollision);
    TaxiJobGameplay::OnStartJob();
    JobsManager::Initialize(*this);
}

void TaxiJobManager::OnCompleteJob() {
    state = JobState::Finished;
    currentJob->passengerState = PassengerState::None;
    MinimapRoute::DisableGPSRoute();
}

void TaxiJobManager::OnFailJob() {
    // Set before the transition starts, so that UpdateWhenWorking stops the meter at once.
    state = JobState::Fail;
    TaxiJobGameplay::OnFailJob();
}

void TaxiJobManager::OnCancelJob() {
    state = JobState::Canceled;
    TaxiJobGameplay::OnCancelJob();
}

void TaxiJobManager::UpdateWhenWorking() {
    if (PauseGameManager::isGamePaused() || PauseGameManager::IsFreezed || state != JobState::InProgress) return;
    // The drive to the pick-up is not metered; PLAYER_TIME and PLAYER_DISTANCE cover the ride with
    // the passenger alone.
    if (currentJob->passengerState != PassengerState::InCar) return;
    currentJob->GameplayInfo.PLAYER_TIME += Time::Delta();
    currentJob->CalculePlayerRouteDistance();
}

void TaxiJobManager::OnCheckpoint(const CheckpointJob& current_checkpoint) {
    // Compared by identity, so driving through a checkpoint that is not part of this ride does
    // nothing.
    if (currentJob->PASSENGER_checkpoint == &current_checkpoint) {
        TaxiJobCheckpointEvents::OnPassengerEnter_Point();
    } else if (currentJob->DESTINY_checkpoint == &current_checkpoint) {
        TaxiJobCheckpointEvents::OnPassengerExit_Point();
    }
}

void TaxiJobManager::OnPlayerCollision(float impact) {
    // The handler reads currentJob straight away, so hits outside a job must be stopped here.
    if (IsWorking()) TaxiJobGameplay::OnPlayerCollisionEvent(impact);
}

void TaxiJobManager::OnExitJob() {
    state = JobState::None;
    PauseGameManager::SetPaused(false);
    // Both are switched off because a ride can end before or after the pick-up, with either one
    // lit.
    currentJob->PASSENGER_checkpoint->SetEnableVisual(false);
    currentJob->DESTINY_checkpoint->SetEnableVisual(false);
    HoldPlayerCar(false);
    MinimapRoute::DisableGPSRoute();
    if (const auto damage = PlayerCarDamage()) damage->onCollisionCallback.Disconnect(this);
}

}  // namespace KorvelStudios
