/*
 * Drives an accepted round from the collect point through its stops to the finish panel.
 * Checkpoint events change what must change at once, then play a transition whose resume callback
 * takes the next step. Because a cancel may come in between, those callbacks check Cancelled first
 * and read the round's state afresh. The manager and its current job must exist throughout; the
 * HUD may be missing.
 */
#include "jobs_world/delivery/DeliveryJobGameplay.h"

#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/delivery/DeliveryJobUIFinish.h"
#include "jobs_world/delivery/DeliveryJobUIGameplay.h"
#include "jobs_world/delivery/DeliveryJobUIManager.h"
#include "jobs_world/jobs/JobTransition.h"
#include "jobs_world/map/MapParameters.h"
#include "jobs_world/map/MinimapRoute.h"
#include "places/checkpoints/CheckpointJob.h"

using namespace engine;

namespace KorvelStudios {
namespace {

DeliveryJobManager& Manager() {
    return *DeliveryJobManager::Instance;
}
DeliveryJob& Round() {
    return *Manager().currentJob;
}
/// The screens live in the root UI; a bare test scene may have none.
Ref<DeliveryJobUIGameplay> Hud() {
    return DeliveryJobUIManager::Instance ? DeliveryJobUIManager::Instance->gameplay : nullptr;
}

/// A transition that began before a cancel only gives the car back: the cancel's own transition ends the round.
bool Cancelled() {
    return Manager().state == JobState::Canceled;
}

void RouteTo(const Ref<CheckpointJob>& checkpoint) {
    if (checkpoint) MinimapRoute::CalculeGPSRoute(checkpoint->WorldPosition());
}

}  // namespace

void DeliveryJobGameplay::TRANSITION(std::function<void()> OnBlackScreen, std::function<void()> OnResume) {
    // Empty callbacks become ones that do nothing, so callers may pass {} for a side they don't
    // need.
    PlayJobTransition(
        Manager(), OnBlackScreen ? std::move(OnBlackScreen) : [] {}, OnResume ? std::move(OnResume) : [] {});
}

void DeliveryJobGameplay::OnStartJob() {
    DeliveryJob& round = Round();
    round.deliveryState = DeliveryState::CanColect;
    RouteTo(round.COLECT_Point);
    Game::Map::MapParameters::hideOthers = true;
    round.COLECT_Point->SpawnMinimapIcon(round.deliveryType == DeliveryType::Food ? "FoodPoint" : "EntregaPoint");
    round.COLECT_Point->SetEnableVisual(true);
    if (const auto hud = Hud()) hud->OnStartJob();
}

void DeliveryJobCheckpointEvents::OnColectPoint_Event(CheckpointJob& checkpoint) {
    checkpoint.SetEnableVisual(false);
    DeliveryJobGameplay::TRANSITION({}, [] {
        if (Cancelled()) return;
        // The state moves on only after the transition, so a cancel during it leaves the goods
        // uncollected.
        Round().deliveryState = DeliveryState::Colected;
        DeliveryJobGameplay::OnPlayerColectItem_Event();
    });
}

void DeliveryJobGameplay::OnPlayerColectItem_Event() {
    if (const auto hud = Hud()) {
        hud->SetEnableGameplayPanel(true);
        hud->OnColectItem();
    }
    // The first stop must already be in CURRENT_Checkpoint; with null, no route is drawn and
    // nothing lights up.
    RouteTo(Round().CURRENT_Checkpoint);
    if (Round().CURRENT_Checkpoint) Round().CURRENT_Checkpoint->SetEnableVisual(true);
}

void DeliveryJobCheckpointEvents::OnDeliveryPoint_Event(CheckpointJob& checkpoint) {
    // Comes before the transition: the check for the last stop below and the resume callback both
    // rely on the shortened list.
    Round().CompleteCheckpoint(checkpoint);
    // From the last stop on, the round can no longer be cancelled: its payout is on the way.
    if (Round().NEXT_Checkpoints.empty()) Manager().BeginEnding();
    DeliveryJobGameplay::TRANSITION({}, [] {
        if (Cancelled()) return;
        DeliveryJobGameplay::OnPlayerDeliveryItem_Event();
    });
}

void DeliveryJobGameplay::OnPlayerDeliveryItem_Event() {
    // Judged by the list as it is now, not by the stop that began the transition. If the last two
    // stops are reached during one transition, both callbacks find it empty.
    if (Round().NEXT_Checkpoints.empty()) return CompleteJobEvent();
    if (const auto hud = Hud()) hud->OnCheckpoint();
    RouteTo(Round().CURRENT_Checkpoint);
}

void DeliveryJobGameplay::CompleteJobEvent() {
    // Two stops reached in one transition both end here.
    if (std::exchange(Manager().payoutOpened, true)) return;
    // A cancelled round skips the manager's completion but still gets its finish panel.
    if (!Cancelled()) Manager().OnCompleteJob();
    if (const auto hud = Hud()) hud->SetEnableGameplayPanel(false);
    if (DeliveryJobUIManager::Instance) DeliveryJobUIManager::Instance->finish->ShowFinishPanel();
}

void DeliveryJobGameplay::OnCancelJob() {
    if (const auto hud = Hud()) hud->SetEnableGameplayPanel(false);
    // Goes straight to the end of the round on resume, without the Cancelled check that would stop
    // the other callbacks.
    TRANSITION({}, CompleteJobEvent);
}

}  // namespace KorvelStudios
