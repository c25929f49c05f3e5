/*
 * Keeps the rows of the open list in step with the taxi offers. The items and shown_ run in
 * parallel, so a row's index finds its offer. UpdateUI drops the rows of ended offers, takes over
 * the current list, adds rows at the end and rewrites the texts; Update calls it when the counts
 * differ. A press closes the list and passes the offer to the route preview.
 */
#include "jobs_world/taxi/TaxiJobUIList.h"

#include "engine/data/Format.h"
#include "engine/ui/Text.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"
#include "jobs_world/taxi/TaxiJobUIRoutePreview.h"
#include "jobs_world/taxi/TaxiPassengersData.h"
#include "shell/menu/GameUI.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr float kCountCheckInterval = 0.2f;  // game seconds

void Fill(const UIListItem& row, const TaxiJob& offer) {
    for (const Ref<ui::Text>& label : row.object().GetAllInChildren<ui::Text>()) {
        const std::string& name = label->object().Name();
        if (name == "passenger_name") label->SetText(offer.RouteInfo.PASSENGER_DATA->name);
        if (name == "distance") label->SetText(FormatNumber(offer.RouteInfo.TOTAL_DISTANCE_KM(), "0.00") + " Km");
        if (name == "timer") label->SetText(FormatNumber(offer.Settings.TIME_TO_DELETE_ROUTE));
    }
}

}  // namespace

void TaxiJobUIList::OnPanelCreate() {
    onSelect.Connect(this, &TaxiJobUIList::SelectJob);
}

void TaxiJobUIList::Open() {
    UIList::Open();
    GameUI::CheckOverlappingUI();
    UpdateUI();
}

void TaxiJobUIList::Close() {
    UIList::Close();
    GameUI::CheckOverlappingUI();
}

void TaxiJobUIList::UpdateUI() {
    if (!isOpen) return;
    // This must run before shown_ is replaced, as it matches rows by the old order. With A, B, C
    // shown and B, C, D on offer, A's row goes, B and C keep theirs, and D gets a new one.
    DropRowsOfEndedOffers();
    // Offers join at the end, so the rows that are left stand for the first ones.
    const auto offers = TaxiJobManager::Offers();
    shown_.assign(offers.begin(), offers.end());
    while (items.size() < shown_.size()) CreateItem().object().SetActive(true);
    for (int i = 0; i < std::ssize(items); ++i) {
        // A row moves up when an earlier one is dropped, so each is set up again with its present
        // index.
        items[i]->Setup(this, i);
        Fill(*items[i], *shown_[i]);
    }
    NoRoutes->SetActive(offers.empty());
}

void TaxiJobUIList::DropRowsOfEndedOffers() {
    const auto offers = TaxiJobManager::Offers();
    SetSelectedNone();
    // Going backwards keeps the indices still to be visited valid, in items as well as in shown_,
    // which is not shortened here.
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        if (std::ranges::find(offers, shown_[i]) != offers.end()) continue;
        items[i]->object().SetActive(false);
        Destroy(items[i]->object());
        items.erase(items.begin() + i);
    }
}

void TaxiJobUIList::Update() {
    lapsedFrameTime += Time::Delta();
    if (lapsedFrameTime < kCountCheckInterval) return;
    lapsedFrameTime = 0.f;
    if (TaxiJobManager::Offers().size() != items.size()) UpdateUI();
}

void TaxiJobUIList::SelectJob(int index) {
    Close();
    SelectAvaliableTaxiJob(shown_.at(index));
}

void TaxiJobUIList::SelectAvaliableTaxiJob(std::shared_ptr<TaxiJob> offer) {
    if (!JobsManager::IsWorking()) TaxiJobUIManager::Instance->preview->PreviewRoute(std::move(offer));
}

}  // namespace KorvelStudios
