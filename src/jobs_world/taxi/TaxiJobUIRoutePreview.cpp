/*
 * Shows one offer on the map before it is accepted. PreviewRoute draws the way between the stops,
 * lights them, frames them with the map camera and fills in the pay. StartJob checks that the
 * offer is still listed, closes the preview and hands the offer to the manager. Since preview_job
 * survives Close, it can still be passed on afterwards.
 */
#include "jobs_world/taxi/TaxiJobUIRoutePreview.h"

#include <fmt/format.h>

#include "engine/data/Format.h"
#include "engine/ui/Text.h"
#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapCamera.h"
#include "jobs_world/map/MapParameters.h"
#include "jobs_world/map/MinimapRoute.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiPassengersData.h"
#include "places/checkpoints/CheckpointJob.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/UIDialog.h"

using namespace engine;

namespace KorvelStudios {
namespace {

using Game::Map::GameMap, Game::Map::MapCamera;

// Metres. The map camera's range grows with the distance between the two stops, up to the longest.
constexpr float kLongestFramed = 2000.f, kClosestRange = 300.f, kAddedRange = 2200.f;

// A missing stop is skipped, so that closing works without it. The icon is requested only when
// lighting; putting out goes through SetEnableVisual alone.
void Mark(Ref<CheckpointJob> checkpoint, std::string_view icon, bool lit) {
    if (!checkpoint) return;
    if (lit) checkpoint->SpawnMinimapIcon(icon);
    checkpoint->SetEnableVisual(lit);
}

}  // namespace

void TaxiJobUIRoutePreview::PreviewRoute(std::shared_ptr<TaxiJob> job) {
    isOpen = true;
    GameUI::CheckOverlappingUI();
    // SetMapPreview reads the offer from this field, so it has to be set first.
    preview_job = job;
    MinimapRoute::PreviewRoute(job->PASSENGER_checkpoint->WorldPosition(), job->DESTINY_checkpoint->WorldPosition());
    SetMapPreview();

    const Passenger& passenger = *job->RouteInfo.PASSENGER_DATA;
    passengerName->SetText(passenger.name + " " + passenger.lastName);
    distance->SetText(FormatNumber(job->RouteInfo.TOTAL_DISTANCE_KM(), "0.00") + " Km");
    money->SetText(fmt::format("$ {}", job->GET_MONEY_ROUTE_DISTANCE()));
    xp->SetText(fmt::format("Xp {}", job->GET_TOTAL_XP()));
    panel->SetActive(true);
}

void TaxiJobUIRoutePreview::SetMapPreview() {
    EnableCheckpoints(true);
    const Ref<MapCamera> camera = GameMap::MapCamera();
    if (!camera) return;

    const Vec3 from = Flat(preview_job->PASSENGER_checkpoint->WorldPosition());
    const Vec3 to = Flat(preview_job->DESTINY_checkpoint->WorldPosition());
    // Stops 500 m apart give 500 / 2000 * 2200 + 300 = 850. From 2000 m on the range stays at
    // 2500.
    const float range = std::min(Distance(from, to) / kLongestFramed, 1.f) * kAddedRange + kClosestRange;
    camera->SetEnabled(true);
    camera->SetPositionFromWorld((from + to) / 2.f);
    camera->SetCameraRange(range);
    SequenceEvent::CallDelay(
        camera, [camera, range] { camera->SetCameraRange(range); }, 0.1f);
}

void TaxiJobUIRoutePreview::StartJob() {
    const auto offers = TaxiJobManager::Offers();
    // The offer may have left the list while the preview was open. It is looked up by pointer, so
    // another offer with the same route does not count.
    if (std::ranges::find(offers, preview_job) == offers.end()) {
        return UIDialog::RequestShowDialog("Aviso", "Este trabalho não está mais disponível", false,
                                           [self = Ref(this)] {
                                               if (self && self->isOpen) self->Close();
                                           });
    }
    // Closing clears the route line and puts out both stops. Done after the start, it could wipe
    // what the new job has set up on the map.
    Close();
    TaxiJobManager::Instance()->RequestStartTaxiJob(preview_job);
}

void TaxiJobUIRoutePreview::Close() {
    isOpen = false;
    panel->SetActive(false);
    GameUI::CheckOverlappingUI();
    if (const Ref<MapCamera> camera = GameMap::MapCamera()) camera->SetEnabled(false);
    MinimapRoute::UnDrawLine();
    EnableCheckpoints(false);
}

void TaxiJobUIRoutePreview::EnableCheckpoints(bool value) {
    // This comes before the check for an offer, so that Close resets it even if nothing was ever
    // previewed.
    Game::Map::MapParameters::hideOthers = value;
    if (!preview_job) return;
    Mark(preview_job->PASSENGER_checkpoint, "PassengerPoint", value);
    Mark(preview_job->DESTINY_checkpoint, "PassengerExitPoint", value);
}

}  // namespace KorvelStudios
