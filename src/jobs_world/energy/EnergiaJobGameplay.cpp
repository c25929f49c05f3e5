/*
 * Carries a run from its first pole to the payout, reacting to the manager, the checkpoints and
 * the screens. A step updates the run's numbers at once and hands most changes to vehicles and
 * panels to TRANSITION, which holds the countdown meanwhile. A timed run goes from one repaired
 * pole straight to the next, while an untimed run sends the player back to the company. A run can
 * end between a step and its callbacks, so callbacks that would carry it on test IsEnding again.
 * The steps share the current run through Manager().
 */
#include "jobs_world/energy/EnergiaJobGameplay.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "jobs_world/energy/EnergiaJobManager.h"
#include "jobs_world/energy/EnergiaJobUI.h"
#include "jobs_world/energy/EnergiaPosteObject.h"
#include "jobs_world/energy/EnergiaWorld.h"
#include "jobs_world/energy/EnergyCablesUI.h"
#include "jobs_world/jobs/JobTransition.h"
#include "jobs_world/map/MinimapRoute.h"
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/garage/VehicleDatabase.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "player_vehicles/workshop/FirmaCustoms.h"
#include "progression/stats/PlayerStatsManager.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/social/SocialRanking.h"
#include "vehicle/body/VehicleController.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;

namespace KorvelStudios::Gameplay::GameJob::Energia {
namespace {

constexpr float kRepairSeconds = 30.f;
constexpr float kContinueSeconds = 60.f;
constexpr float kBonusRest = 45.f;
constexpr float kLiveryDelay = 0.25f;  // real seconds after the truck appears
constexpr int kBonusAfterRepairs = 10;

// Dereferences without a test, so a manager must exist by then. Steps that ask RunIsWorking do so
// before they first come here.
EnergiaJobManager& Manager() {
    return *EnergiaJobManager::Instance();
}
EnergiaJob& Run() {
    return Manager().currentJob;
}
Ref<EnergiaJobUIManager> Screens() {
    return EnergiaJobUIManager::Instance;
}
Ref<EmpresaEnergiaLocation> Company() {
    return EmpresaEnergiaLocation::location;
}

void SetCanExit(bool value) {
    if (Vantor::PlayerController::Instance) Vantor::PlayerController::Instance->CanExitFromCar = value;
}

void PlaceAt(const VehicleComponents& car, const Ref<Transform>& at) {
    // With either end missing, the vehicle stays where it is.
    if (car && at) PlayerCarManager::SetVehiclePosition(car, at->Position(), at->Rotation());
}

void ShowBonusRing(bool shown) {
    if (Company() && Company()->timeTrigger) Company()->timeTrigger->Show(shown);
}

/// Breaks the pole and routes the player to it.
void Target(EnergiaPosteObject& poste) {
    // OnPosteCheckpoint accepts only the checkpoint of this pole, so it has to be set before the
    // player can arrive.
    Run().CurrentPoste = poste;
    SpawnCheckpoint(poste);
    poste.SetBroken(true);
    MinimapRoute::CalculeGPSRoute(poste.object().transform().Position());
}

/// A town without any pole to break ends the run, paid for what was done.
bool TargetNextPoste() {
    const Ref<EnergiaPosteObject> next = Run().GetNearestPoste();
    if (!next) {
        Log::Error("The energy company has no pole to send the player to: the run ends");
        // Handing back the present state ends the run without marking it as failed or canceled.
        Manager().FinishOnce(Manager().state);
        return false;
    }
    Target(*next);
    return true;
}

void TruckStep() {
    EnergiaJob& run = Run();
    // A repeated call replaces the spawned truck instead of leaving two in the world.
    if (run.targetVehicleJob) Destroy(run.targetVehicleJob);
    run.targetVehicleJob = nullptr;
    const Ref<EmpresaEnergiaLocation> company = Company();
    const VehicleComponents own = PlayerCarManager::playerOwnVehicle;

    // A player who already owns this truck drives it in the run. targetVehicleJob then stays null,
    // which tells ReturnToPlayerVehicle that there is nothing to destroy or swap back.
    if (own && own.vehicleData && own.vehicleData->uid == EnergiaJobGameplay::kTruckUid) {
        PlaceAt(own, company ? company->VehicleJobSpawnPoint : nullptr);
        // Whoever walked to the company gets into the own truck too.
        if (own.controller) PlayerCarManager::EnterVehicle(*own.controller);
    } else {
        PlayerCarManager::ExitVehicle();
        PlaceAt(own, company ? company->PlayerVehicleParkPosition : nullptr);
        // Without a spawn point the truck appears at the default pose.
        const Pose spawn =
            company && company->VehicleJobSpawnPoint ? company->VehicleJobSpawnPoint->WorldPose() : Pose{};
        const Ref<SceneObject> truck =
            VehicleManager::SpawnNewVehicle_By_UID(EnergiaJobGameplay::kTruckUid, spawn.position, spawn.rotation);
        run.targetVehicleJob = truck;
        if (truck) {
            if (const Ref<FirmaCustoms> firma = truck->Get<FirmaCustoms>())
                SequenceEvent::CallDelay(
                    firma, [firma] { firma->ApplyFirmaPreset(); }, kLiveryDelay);
            PlayerCarManager::EnterVehicle(*truck);
        }
    }
    // Applies to the own truck as well as the spawned one, until ReturnToPlayerVehicle lifts it.
    SetCanExit(false);
}

}  // namespace

void EnergiaJobGameplay::TRANSITION(std::function<void()> OnBlackScreen, std::function<void()> OnResume) {
    EnergiaJobManager& manager = Manager();
    // Holds TIME_LEFT alone: the manager goes on counting the time played and the distance driven
    // during the transition.
    manager.currentJob.pauseTimer = true;
    PlayJobTransition(
        manager, std::move(OnBlackScreen),
        [&manager, OnResume = std::move(OnResume)] {
            // Runs while the clock is still held, so whatever OnResume changes is in place before
            // the countdown moves again.
            if (OnResume) OnResume();
            manager.currentJob.pauseTimer = false;
        },
        TransitionCar::DrivenOrOwnCar);
}

void EnergiaJobGameplay::OnStartJob() {
    if (!EnergiaJobManager::RunIsWorking()) return;
    ShowBonusRing(false);
    // Without a pole the run is already ending in a transition of its own, so no truck may be
    // brought in.
    if (!TargetNextPoste()) return;
    const bool timed = Run().Settings.IS_TIMED;
    TRANSITION(TruckStep, [timed] {
        if (!timed && !Manager().IsEnding() && Screens()) Screens()->ShowTopText("Siga o GPS até o local marcado");
    });
    // The countdown panel opens at once, but its clock stands still until the transition has
    // resumed.
    if (timed && Screens() && Screens()->timerUI) Screens()->timerUI->Open();
}

void EnergiaJobGameplay::OnPosteCheckpoint(PosteEnergiaCheckpoint& checkpoint) {
    if (!EnergiaJobManager::RunIsWorking() || Manager().IsEnding()) return;
    // The null test comes first because a checkpoint without a pole would otherwise equal an empty
    // CurrentPoste and pass as the right one.
    if (!checkpoint.PosteObject || checkpoint.PosteObject != Run().CurrentPoste) return;
    // Cleared before the object goes, so that a later OnFinishJob finds no checkpoint to destroy.
    Run().CurrentPoste->checkpoint = nullptr;
    Destroy(Ref<SceneObject>(&checkpoint.object()));
    TRANSITION(
        [] {
            // The run may have been canceled since the checkpoint was reached; the minigame must
            // not open over its ending.
            if (Manager().IsEnding() || !Screens()) return;
            Screens()->HideTopText();
            if (Screens()->energyCables) Screens()->energyCables->Open();
        },
        [] {
            // The world stays still under the minigame; the countdown does not.
            if (!Manager().IsEnding()) PauseGameManager::SetPaused(true);
        });
}

void EnergiaJobGameplay::OnCableTaskCompleted() {
    if (!EnergiaJobManager::RunIsWorking() || Manager().IsEnding()) return;
    EnergiaJob& run = Run();
    // Count and time are credited now, not after the transition: with 12 s left the clock stands
    // at 42 s at once. The resume step merely shows the gain.
    ++run.GameplayInfo.COMPLETED_COUNT;
    run.GameplayInfo.TIME_LEFT += kRepairSeconds;
    TRANSITION(
        [] {
            if (Screens() && Screens()->energyCables) Screens()->energyCables->Close();
        },
        [] {
            if (Manager().IsEnding()) return;
            EnergiaJob& run = Run();
            // Mended before TargetNextPoste replaces CurrentPoste; the other way round, the new
            // pole would be mended and the old one would stay broken.
            if (run.CurrentPoste) run.CurrentPoste->SetBroken(false);
            // An untimed run gets no further pole here. It stays in progress, with the route and
            // the indicator leading back to the company.
            if (!run.Settings.IS_TIMED) {
                if (Company()) {
                    MinimapRoute::CalculeGPSRoute(Company()->object().transform().Position());
                    if (Company()->checkpointIndicator) Company()->checkpointIndicator->SetActive(true);
                }
                if (Screens()) Screens()->ShowTopText("Volte para a companhia de energia");
                return;
            }
            if (!TargetNextPoste()) return;
            if (Screens() && Screens()->timerUI) Screens()->timerUI->AddTimeAnimate(int(kRepairSeconds));
            // The equality holds for the tenth repair alone; later showings come from the
            // manager's update, after the rest that follows a bonus.
            if (run.GameplayInfo.COMPLETED_COUNT == kBonusAfterRepairs) ShowBonusRing(true);
        });
}

void EnergiaJobGameplay::OnBonusTimeCheckpoint() {
    EnergiaJob& run = Run();
    // The easy mode gains 30 s and the harder one 15 s. The manager then counts down a rest of 45
    // s before it shows the ring again.
    const int seconds = run.Settings.EASY ? 30 : 15;
    if (Screens() && Screens()->timerUI) Screens()->timerUI->AddTimeAnimate(seconds);
    run.GameplayInfo.TIME_LEFT += float(seconds);
    run.GameplayInfo.BONUS_TIME_LEFT = kBonusRest;
}

void EnergiaJobGameplay::OnTimeOut() {
    // Without the hold, the next update would find the clock still at zero and report the time-out
    // again.
    Run().pauseTimer = true;
    if (Screens() && Screens()->timeOutPanel) Screens()->timeOutPanel->Open();
}

void EnergiaJobGameplay::ContinueJob() {
    // Sets the clock instead of adding to it. The manager has left it at 0, so the "+60s" on
    // screen matches the gain.
    Run().GameplayInfo.TIME_LEFT = kContinueSeconds;
    Run().pauseTimer = false;
    if (Screens() && Screens()->timerUI) Screens()->timerUI->AddTimeAnimate(int(kContinueSeconds));
}

void EnergiaJobGameplay::OnFailTimeOut() {
    Manager().FinishOnce(JobState::Fail);
}

void EnergiaJobGameplay::OnFinishJob() {
    EnergiaJob& run = Run();
    // A cancel or a time-out can leave the pole broken and its checkpoint standing. The pole
    // belongs to the town and not to the run, so both are undone here.
    if (run.CurrentPoste) {
        run.CurrentPoste->SetBroken(false);
        if (run.CurrentPoste->checkpoint) Destroy(run.CurrentPoste->checkpoint);
        run.CurrentPoste->checkpoint = nullptr;
    }
    if (Company() && Company()->checkpointIndicator) Company()->checkpointIndicator->SetActive(false);
    MinimapRoute::DisableGPSRoute();
    TRANSITION(
        [] {
            // The vehicles are swapped back before the payout opens, because the payout looks for
            // a vehicle bonus on the vehicle the player is in.
            ReturnToPlayerVehicle();
            if (Screens()) Screens()->CloseAll();
        },
        [] {
            ShowBonusRing(false);
            if (Screens() && Screens()->finishUI) Screens()->finishUI->Open();
            const EnergiaJob& run = Run();
            const int repairs = run.GameplayInfo.COMPLETED_COUNT;
            // Counts the repairs of this single run: 15 unlock the truck, while 14 in one run and
            // 14 in the next do not.
            if (repairs >= kRepairsForTheTruck) {
                const VehicleDatabase::VehicleItem* truck = VehicleDatabase::Find(kTruckUid);
                if (truck && truck->vehicleTaskReward) truck->vehicleTaskReward->UNLOCK();
            }
            PlayerStatsManager::RecordPostesReparados(repairs);
            PlayerStatsManager::SaveStats(1);
            // Easy runs stay out of the ranking, though they count for the statistics and the
            // truck.
            if (!run.Settings.EASY) SocialRanking::SendScore(kRanking, repairs);
        });
}

void EnergiaJobGameplay::ReturnToPlayerVehicle() {
    // Comes before the early return so that a player who drove the own truck may get out again
    // too.
    SetCanExit(true);
    EnergiaJob& run = Run();
    if (!run.targetVehicleJob) return;
    // The player has to be out before the truck is destroyed.
    PlayerCarManager::ExitVehicle();
    Destroy(run.targetVehicleJob);
    run.targetVehicleJob = nullptr;

    const Ref<EmpresaEnergiaLocation> company = Company();
    const Pose park =
        company && company->PlayerVehicleParkPosition ? company->PlayerVehicleParkPosition->WorldPose() : Pose{};
    if (const VehicleComponents own = PlayerCarManager::playerOwnVehicle; own && own.controller) {
        PlayerCarManager::SetVehiclePosition(own, park.position, park.rotation);
        PlayerCarManager::EnterVehicle(*own.controller);
    } else {
        // With no own vehicle left in the world, the selected one is spawned at the parking pose
        // instead.
        PlayerCarManager::SpawnCurrentSelectedVehicle(park.position, park.rotation, true);
    }
}

}  // namespace KorvelStudios::Gameplay::GameJob::Energia
