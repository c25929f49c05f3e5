/*
 * Shows one offer on the map with its figures, and starts it on request. PreviewRoute keeps the
 * job in preview_job, lights its checkpoints and frames them with the map camera. Close undoes the
 * map changes but leaves preview_job set, so the job can still be read afterwards. StartJob asks
 * the manager's list again, because an offer may lapse while it is being looked at.
 */
#include "jobs_world/delivery/DeliveryJobUIPreview.h"

#include <fmt/format.h>

#include "engine/data/Format.h"
#include "engine/ui/Text.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/delivery/DeliveryJobUIManager.h"
#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapCamera.h"
#include "jobs_world/map/MapParameters.h"
#include "jobs_world/map/MinimapRoute.h"
#include "places/checkpoints/CheckpointJob.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/UIDialog.h"

using namespace engine;

namespace KorvelStudios {
namespace {

using Game::Map::GameMap, Game::Map::MapCamera;

// Metres. The map camera's range grows with the size of the route, up to the largest.
constexpr float kLargestFramed = 2000.f, kClosestRange = 300.f, kAddedRange = 2200.f;
constexpr float kSecondRangeDelay = 0.1f;  // real seconds

// Compares pointers, so only the very job that was offered counts, not one with equal contents.
bool Listed(const std::shared_ptr<DeliveryJob>& job) {
    if (!job) return false;
    const auto offers = DeliveryJobManager::Offers(job->deliveryType);
    return std::ranges::find(offers, job) != offers.end();
}

}  // namespace

float DeliveryJobUIPreview::CameraRange(float diagonal) {
    // A diagonal of 500 gives 300 + 2200 * 0.25 = 850; from 2000 on the range stays at 2500.
    return kClosestRange + kAddedRange * Clamp(diagonal / kLargestFramed, 0.f, 1.f);
}

void DeliveryJobUIPreview::SetOpened(bool value) {
    // DeliveryJobUIManager::IsOverlayUI reads this flag, so callers set it before they check for
    // overlapping screens.
    isOpen = value;
    panel->SetActive(value);
}

void DeliveryJobUIPreview::PreviewRoute(std::shared_ptr<DeliveryJob> job) {
    if (!job) return;
    preview_job = std::move(job);
    SetOpened(true);
    GameUI::CheckOverlappingUI();
    SetMapPreview();

    const DeliveryJob& offer = *preview_job;
    destines->SetText(fmt::format("{}", offer.ALL_Checkpoints.size()));
    distance->SetText(FormatNumber(offer.RouteInfo.TOTAL_DISTANCE_KM(), "0.00") + " Km");
    money->SetText(fmt::format("$ {}", offer.GET_MONEY_ROUTE()));
    xp->SetText(fmt::format("Xp {}", offer.GET_XP_ROUTE()));
    foodIcon->SetActive(offer.deliveryType == DeliveryType::Food);
    objectIcon->SetActive(offer.deliveryType == DeliveryType::Object);
}

void DeliveryJobUIPreview::SetMapPreview() {
    // Comes before the camera check, so the checkpoints light up even when there is no map camera.
    EnableCheckpoints(true);
    const Ref<MapCamera> camera = GameMap::MapCamera();
    if (!camera || !preview_job->COLECT_Point) return;

    // The job loop's object stands at the origin unturned, so world positions need no mapping.
    Vec3 low = preview_job->COLECT_Point->WorldPosition(), high = low;
    for (const Ref<CheckpointJob>& stop : preview_job->ALL_Checkpoints) {
        if (!stop) continue;
        // Grows a box around the collect point and the stops. Its diagonal sets the range and its
        // middle the camera's position, so the framing does not depend on the order of the stops.
        low = glm::min(low, stop->WorldPosition());
        high = glm::max(high, stop->WorldPosition());
    }
    const float range = CameraRange(Length(high - low));
    camera->SetEnabled(true);
    camera->SetPositionFromWorld((low + high) / 2.f);
    camera->SetCameraRange(range);
    SequenceEvent::CallDelay(
        camera, [camera, range] { camera->SetCameraRange(range); }, kSecondRangeDelay);
}

void DeliveryJobUIPreview::StartJob() {
    // Also true of an offer that was accepted in the meantime, as accepting takes it off the list.
    if (!Listed(preview_job)) {
        return UIDialog::RequestShowDialog("Aviso", "Este trabalho não está mais disponível", false,
                                           [self = Ref(this)] {
                                               // The dialog may outlast this panel or find it
                                               // already closed.
                                               if (self && self->isOpen) self->Close();
                                           });
    }
    const std::shared_ptr<DeliveryJob> job = preview_job;
    // Has to come before the start: it darkens this job's checkpoints and clears hideOthers, and
    // could otherwise undo what the new round has set.
    Close();
    if (DeliveryJobManager::Instance) DeliveryJobManager::Instance->RequestStartDeliveryJob(job);
}

void DeliveryJobUIPreview::CloseAndOpenList() {
    // Returns to the list that the offer came from, or to food when nothing was previewed.
    const bool food = !preview_job || preview_job->deliveryType == DeliveryType::Food;
    Close();
    if (!DeliveryJobUIManager::Instance) return;
    food ? DeliveryJobUIManager::Instance->OpenListFood() : DeliveryJobUIManager::Instance->OpenListObjects();
}

// May be called on a closed preview, as ClosePanels does; the camera and the job are both optional
// here.
void DeliveryJobUIPreview::Close() {
    SetOpened(false);
    GameUI::CheckOverlappingUI();
    Game::Map::MapParameters::hideOthers = false;
    if (const Ref<MapCamera> camera = GameMap::MapCamera()) camera->SetEnabled(false);
    MinimapRoute::UnDrawLine();
    EnableCheckpoints(false);
}

void DeliveryJobUIPreview::EnableCheckpoints(bool value) {
    Game::Map::MapParameters::hideOthers = value;
    // hideOthers is set above this check, so it can be cleared even when no job was ever
    // previewed.
    if (!preview_job) return;
    // An offer from an earlier scene keeps empty references.
    if (const Ref<CheckpointJob>& collect = preview_job->COLECT_Point) {
        // The icon is requested only when the checkpoints are shown, not when they are put out
        // again.
        if (value)
            collect->SpawnMinimapIcon(preview_job->deliveryType == DeliveryType::Food ? "FoodPoint" : "EntregaPoint");
        collect->SetEnableVisual(value);
    }
    for (const Ref<CheckpointJob>& stop : preview_job->ALL_Checkpoints)
        if (stop) stop->SetEnableVisual(value);
}

}  // namespace KorvelStudios
