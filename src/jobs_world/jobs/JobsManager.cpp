/*
 * Times the draws for new job offers, picks the kind of job by vehicle, and drives the active job
 * and the two job managers. Update counts down a shared timer; at zero GenerateJobs makes a
 * weighted draw and asks the taxi or delivery side for an offer, and OnGenerateJob then lengthens
 * the wait. The managers exist from Start until a scene load begins.
 */
#include "jobs_world/jobs/JobsManager.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Preferences.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/delivery/DeliveryJobUIManager.h"
#include "jobs_world/tablet/GameplayTabletApps.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SceneHandler.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameMain.h"
#include "vehicle/jobs/VehicleJob.h"

using namespace engine;

namespace KorvelStudios {
namespace {

// Real seconds
constexpr float kDrawInterval = 10.f;
constexpr float kShortestWait = 5.f, kLongestWait = 60.f;
constexpr float kRestAfterOffer[] = {8.f, 10.f, 12.f};

// GenerateJobs compares against these same strings, so a renamed key must change there too.
constexpr std::array<std::string_view, 3> kJobKeys{"taxi", "food_delivery", "obj_delivery"};

/// In the order of kJobKeys.
std::array<float, 3> JobWeights(VehicleJob::VehicleJobType type) {
    using enum VehicleJob::VehicleJobType;
    // The weights are relative shares. Caminhao and unlisted types get all zeros, which makes the
    // draw come back empty.
    switch (type) {
        case Comum: return {40, 20, 40};
        case Mini: return {30, 70, 0};
        case Pickup: return {0, 10, 90};
        case PickupFamilly: return {50, 20, 30};
        case Furgao: return {0, 30, 70};
        case Caminhao: break;
    }
    return {};
}

}  // namespace

bool JobsManager::IsWorking() {
    // activeJob stays set after a job has ended, so the state has to be checked as well.
    return Instance && Instance->activeJob && Instance->activeJob->state != JobState::None;
}

void JobsManager::CancelCurrentJob() {
    if (IsWorking() && !Instance->activeJob->IsEnding()) Instance->activeJob->OnCancelJob();
}

void JobsManager::Initialize(JobLogic& job) {
    Instance->activeJob = job;
    GameplayTabletApps::CloseTablet();
}

bool JobsManager::CanShowNotifications() {
    return Preferences::GetInt(kBlockNotificationsKey) == 0;
}

void JobsManager::OnGenerateJob() {
    GameplayTabletApps::HasNewJobAvaliable = true;
    // The rest is added to what is left of the wait: with 10 seconds left and a pick of 12, the
    // next draw is 22 seconds off. Several offers in a row can't push it past 60.
    timeToGenerateJob = Clamp(timeToGenerateJob + Random::Shared().Pick(kRestAfterOffer), kShortestWait, kLongestWait);
}

void JobsManager::Save() {
    GameMain::Save();
}

bool JobsManager::CanGenerateJob() {
    if (PauseGameManager::isGamePaused() || PauseGameManager::IsFreezed || !PlayerCarManager::IsPlayerInVehicle())
        return false;
    // An open screen blocks offers unless it is the tablet or one of the job overlays.
    return !GameUI::IsOverlappingUI() || GameplayTabletApps::IsShowing() || TaxiJobUIManager::isOverlayUI() ||
           DeliveryJobUIManager::IsOverlayUI();
}

void JobsManager::GenerateJobs() {
    if (!Instance || !Instance->playerVehicleJob) return;
    // An empty key equals none of the three strings, so that draw makes no offer.
    const std::optional<std::string_view> key = GetRandomVehicleJob(*Instance->playerVehicleJob);
    if (key == "taxi") TaxiJob::GenerateJobAsync();
    if (key == "food_delivery") DeliveryJob::GenerateJobAsync(DeliveryType::Food);
    if (key == "obj_delivery") DeliveryJob::GenerateJobAsync(DeliveryType::Object);
}

std::optional<std::string_view> JobsManager::GetRandomVehicleJob(const VehicleJob& vehicle) {
    const std::array<float, 3> weights = JobWeights(vehicle.vehicleJobType);
    float draw = Random::Shared().Range(0.f, weights[0] + weights[1] + weights[2]);
    // Walks the weights, taking off each one passed. For Mini (30, 70, 0) a draw of 45 passes
    // taxi, becomes 15, and lands in food_delivery. A weight of 0 can't be hit, because draw never
    // drops below 0 here.
    for (std::size_t i = 0; i < weights.size(); draw -= weights[i++]) {
        if (draw >= weights[i]) continue;
        Log::Debug("{}", kJobKeys[i]);
        return kJobKeys[i];
    }
    return std::nullopt;
}

void JobsManager::OnCreate() {
    if (!Instance) Instance = this;
    PlayerCarManager::OnUpdateVehicle.Connect(this, [this](const VehicleComponents&) { OnUpdateVehicle(); });
    // The scene runs on for seconds behind the loading screen, where no job may open a screen or pause the game.
    SceneHandler::OnStartLoadScene.Connect(this, [this] {
        // Update dereferences both managers, so it is switched off before they are destroyed.
        SetEnabled(false);
        taxi_->reset();
        delivery_->reset();
        placeRun_->reset();
    });
}

void JobsManager::Start() {
    *taxi_ = TaxiJobManager::Initialize();
    *delivery_ = DeliveryJobManager::Intialize();
    OnUpdateVehicle();
}

void JobsManager::OnUpdateVehicle() {
    // Looks at the player's own car, not the one being driven. Without a car, or without a
    // VehicleJob on it, the result is null and GenerateJobs makes no draw.
    const Ref<SceneObject> own = PlayerCarManager::playerOwnVehicle.gameObject();
    playerVehicleJob = own ? own->Get<VehicleJob>() : nullptr;
}

void JobsManager::Update() {
    if (IsWorking()) {
        if (activeJob && !isAppPaused) activeJob->UpdateWhenWorking();
        // Keeps a draw from following right on the end of a job: a wait of 5 seconds or less goes
        // back up to 10.
        if (timeToGenerateJob <= kShortestWait) timeToGenerateJob = kDrawInterval;
    } else if (CanGenerateJob() && (timeToGenerateJob -= Time::RealDelta()) <= 0.f) {
        // Reset before the draw, since an offer adds its rest to this value; resetting afterwards
        // could wipe that rest out.
        timeToGenerateJob = kDrawInterval;
        GenerateJobs();
    }

    // Reached with or without a running job, so offers go on ageing while the player works. The
    // excess over a second is dropped.
    tickTime += Time::RealDelta();
    if (tickTime < 1.f) return;
    tickTime = 0.f;
    (*taxi_)->OnTick();
    (*delivery_)->OnTick();
}

}  // namespace KorvelStudios
