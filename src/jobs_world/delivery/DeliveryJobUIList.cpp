/*
 * Shows the manager's offers of one kind as rows and opens the preview for the one pressed.
 * UpdateUI drops the rows of ended offers, copies the current offers to shown_, adds the missing
 * rows and fills them all again. Row i stands for shown_[i], and this pairing must hold whenever
 * rows are removed or pressed. Update compares the counts at intervals, to catch changes that came
 * without a refresh.
 */
#include "jobs_world/delivery/DeliveryJobUIList.h"

#include <fmt/format.h>

#include "engine/data/Format.h"
#include "engine/ui/Text.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/delivery/DeliveryJobUIManager.h"
#include "jobs_world/delivery/DeliveryJobUIPreview.h"
#include "jobs_world/jobs/JobsManager.h"
#include "shell/menu/GameUI.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr float kCountCheckInterval = 0.2f;  // game seconds

/// The row's designer may have put it at any depth.
Ref<Transform> FindBelow(const Transform& root, std::string_view name) {
    // Depth first, and the first match wins; the root itself is not tested. An empty result lets
    // Fill skip an icon that the row lacks.
    for (Transform* child : root.Children()) {
        if (child->object().Name() == name) return *child;
        if (Ref<Transform> found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

void Fill(const UIListItem& row, const DeliveryJob& offer) {
    const bool food = offer.deliveryType == DeliveryType::Food;
    if (const Ref<Transform> icon = FindBelow(row.transform(), "food_icon")) icon->object().SetActive(food);
    if (const Ref<Transform> icon = FindBelow(row.transform(), "object_icon")) icon->object().SetActive(!food);
    // Labels are recognised by their object's name, and those with other names keep their text.
    for (const Ref<ui::Text>& label : row.object().GetAllInChildren<ui::Text>()) {
        const std::string& name = label->object().Name();
        if (name == "destines") label->SetText(fmt::format("{}", offer.ALL_Checkpoints.size()));
        if (name == "distance") label->SetText(FormatNumber(offer.RouteInfo.TOTAL_DISTANCE_KM(), "0.00") + " Km");
        if (name == "timer") label->SetText(FormatNumber(offer.Settings.TIME_TO_DELETE_ROUTE));
    }
}

}  // namespace

void DeliveryJobUIList::OnPanelCreate() {
    onSelect.Connect(this, &DeliveryJobUIList::SelectJob);
}

void DeliveryJobUIList::Open() {
    UIList::Open();
    GameUI::CheckOverlappingUI();
    // UpdateUI does nothing on a closed list, so it has to follow the opening.
    UpdateUI();
}

void DeliveryJobUIList::Close() {
    UIList::Close();
    GameUI::CheckOverlappingUI();
}

void DeliveryJobUIList::ShowFoodList() {
    if (DeliveryJobUIManager::Instance) DeliveryJobUIManager::Instance->OpenListFood();
}

void DeliveryJobUIList::ShowObjectList() {
    if (DeliveryJobUIManager::Instance) DeliveryJobUIManager::Instance->OpenListObjects();
}

void DeliveryJobUIList::UpdateUI() {
    if (!isOpen) return;
    if (title) title->SetText(deliveryType == DeliveryType::Food ? "Pedidos de comida" : "Entregas");
    // Has to run before shown_ is replaced, since it needs the old offers to tell which row is
    // whose. With rows A, B, C and offers A, C, D, row B goes, A and C stay, and one row is
    // created for D.
    DropRowsOfEndedOffers();
    // Offers join at the end, so the rows that are left stand for the first ones.
    const auto offers = DeliveryJobManager::Offers(deliveryType);
    // The copies share ownership, so a row's offer stays valid after the manager has dropped it.
    shown_.assign(offers.begin(), offers.end());
    shownType_ = deliveryType;
    while (items.size() < shown_.size()) CreateItem().object().SetActive(true);
    for (int i = 0; i < std::ssize(items); ++i) {
        // Indices are set anew each time, because rows behind a removed one have moved up.
        items[i]->Setup(this, i);
        Fill(*items[i], *shown_[i]);
    }
    NoRoutes->SetActive(offers.empty());
}

void DeliveryJobUIList::DropRowsOfEndedOffers() {
    const auto offers = DeliveryJobManager::Offers(deliveryType);
    SetSelectedNone();
    // Runs from the end, so that erasing row i leaves the pairing of the lower rows with shown_
    // intact.
    for (int i = int(items.size()) - 1; i >= 0; --i) {
        // After a switch between food and objects no row can be kept, so all of them go.
        if (shownType_ == deliveryType && std::ranges::find(offers, shown_[i]) != offers.end()) continue;
        items[i]->object().SetActive(false);
        Destroy(items[i]->object());
        items.erase(items.begin() + i);
    }
}

void DeliveryJobUIList::Update() {
    lapsedFrameTime += Time::Delta();
    if (lapsedFrameTime < kCountCheckInterval) return;
    lapsedFrameTime = 0.f;
    // An accepted offer leaves the manager's list without a refresh, for instance, and is noticed
    // here.
    if (DeliveryJobManager::Offers(deliveryType).size() != items.size()) UpdateUI();
}

void DeliveryJobUIList::SelectJob(int index) {
    // Taken from shown_ and not from the manager, so the press gets the offer that the row
    // displayed even if it has lapsed since. The preview checks again before it starts the job.
    const std::shared_ptr<DeliveryJob> offer = shown_.at(index);
    // Closing first lets the preview be the only screen that the overlap check finds open.
    Close();
    if (!JobsManager::IsWorking() && DeliveryJobUIManager::Instance) DeliveryJobUIManager::Instance->ShowPreview(offer);
}

void DeliveryJobUIList::SelectAvaliableJob(int index) {
    if (JobsManager::IsWorking() || !DeliveryJobUIManager::Instance) return;
    // Here the index counts the manager's present offers, not the rows, and one out of range is
    // ignored.
    const auto offers = DeliveryJobManager::Offers(deliveryType);
    if (index >= 0 && index < std::ssize(offers)) DeliveryJobUIManager::Instance->ShowPreview(offers[index]);
}

}  // namespace KorvelStudios
