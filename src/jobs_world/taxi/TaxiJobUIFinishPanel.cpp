/*
 * Shows what a ride earned and pays it out in the same pass. Open looks up the bonus UI, fills the
 * lines from the manager's current job, and ends with Pay. Both totals go through the bonus UI's
 * Apply, so that UI has to be found before an amount is asked for. A completed advert runs Pay
 * once more, and ConfirmClose ends the job and saves.
 */
#include "jobs_world/taxi/TaxiJobUIFinishPanel.h"

#include <fmt/format.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "jobs_world/jobs/JobBonusUI.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/RewardAd.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameMain.h"
#include "shell/profile/LevelManager.h"
#include "shell/ui/PlayerAndMoneyInfo.h"
#include "shell/ui/UIFormatStringHelper.h"

using namespace engine;

namespace KorvelStudios {
namespace {

// At $10 the advert button stays hidden; from $11 on it may show.
constexpr int kLeastWorthDoubling = 11;

const TaxiJob& Ride() {
    return *TaxiJobManager::Instance()->currentJob;
}

// A fare of 25 gives " + $25" and -25 gives " - $25". Zero gives an empty text, with which
// moneyItem::Show hides the line.
std::string Signed(int money) {
    return money == 0 ? "" : fmt::format(" {} ${}", money > 0 ? '+' : '-', std::abs(money));
}

}  // namespace

void TaxiJobUIFinishPanel::moneyItem::Show(std::string_view text) const {
    bg->SetActive(!text.empty());
    label->SetText(text);
}

void TaxiJobUIFinishPanel::Open() {
    // Opening pays the ride, so a second call on an open panel must stop here or the money would
    // be added again.
    if (isOpen) return;
    UIPanel::Open();
    ShowFinishPanel();
    GameUI::CheckOverlappingUI();
}

void TaxiJobUIFinishPanel::Close() {
    UIPanel::Close();
    GameUI::CheckOverlappingUI();
}

void TaxiJobUIFinishPanel::ShowFinishPanel() {
    playerInfo->Open();
    bonusUI = object().GetInChildren<JobBonusUI>(Inactive::Include);
    bonusUI->ShowBonusUI();
    BonusVehicle();
    ShowRide();
    ShowPay();
    Pay();
}

void TaxiJobUIFinishPanel::BonusVehicle() {
    using enum VehicleJob::VehicleBonusType;
    // The player may have no car, and a car may have no VehicleJob; in both cases the receipt goes
    // on without a vehicle bonus.
    const Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    const Ref<VehicleJob> profile = car ? car->Get<VehicleJob>() : nullptr;
    if (!profile) return;
    const VehicleJob::VehicleBonus bonus = profile->vehicleBonus;
    if (bonus.type == EveryoneMoney || bonus.type == EveryoneJob || bonus.type == Taxi)
        bonusUI->ShowVehicleBonus(bonus);
}

void TaxiJobUIFinishPanel::ShowRide() {
    const TaxiJob& ride = Ride();
    totalPlayerTime.labelValue->SetText(UIFormatStringHelper::FormatTimer(ride.GameplayInfo.PLAYER_TIME));
    totalPlayerDistance.labelValue->SetText(UIFormatStringHelper::FormatDistance(ride.GameplayInfo.PLAYER_DISTANCE));
    totalPlayerCollisions.labelValue->SetText(std::to_string(ride.GameplayInfo.PLAYER_COLLISIONS));

    const int fare = ride.GET_MONEY_ROUTE_DISTANCE();
    const float happiness = ride.GET_PASSENGER_HAPPINESS();
    passengerEmotionMultiplier.passengerEmotionAmount->SetValue(happiness);
    passengerEmotionMultiplier.emotionIcon.Show(ride.Mood());
    // This is the part of the fare lost to the passenger's mood: a fare of 200 at a happiness of
    // 0.75 shows "- 50". At 1 or above the line is hidden.
    passengerEmotionMultiplier.money.Show(
        happiness < 1.f ? fmt::format("- {}", FloorToInt((1.f - happiness) * float(fare))) : "");

    routeDistance.labelValue->SetText(UIFormatStringHelper::FormatDistance(ride.RouteInfo.TOTAL_DISTANCE));
    routeDistance.money.Show(Signed(fare));
}

void TaxiJobUIFinishPanel::ShowPay() {
    const int money = GetTotalMoney(), xp = GetTotalXP();
    RewardAdButton->SetActive(money >= kLeastWorthDoubling && RewardAd::CanShow() &&
                              TaxiJobManager::Instance()->state != JobState::Fail);
    RewardedIndicator->SetActive(false);
    totalMoney->SetText(fmt::format("+ $ {}", money));
    totalXp->SetText(fmt::format("+ Xp {}", xp));
    // The doubled figures are the sum of both payments: for a ride worth 120 this reads "$ 240",
    // while the advert itself adds another 120.
    bonusMoney2X->SetText(fmt::format("$ {}", 2 * money));
    bonusXp2X->SetText(fmt::format("+ Xp {}", 2 * xp));
}

void TaxiJobUIFinishPanel::Pay() {
    GameMain::AddPlayerMoney(GetTotalMoney());
    LevelManager::AddExperience(GetTotalXP());
    playerInfo->UpdateUI();
}

void TaxiJobUIFinishPanel::ShowAd_Get2X() {
    AdManager::ShowRewardAd(TaxiJobManager::Instance(), [self = Ref(this)](AdState result) {
        // The indicator also records that the second payment was made, so a repeated completion
        // pays nothing. ShowPay clears it for the next ride.
        if (result != AdState::Completed || self->RewardedIndicator->ActiveSelf()) return;
        self->RewardAdButton->SetActive(false);
        self->RewardedIndicator->SetActive(true);
        self->Pay();
    });
}

void TaxiJobUIFinishPanel::ConfirmClose() {
    Close();
    TaxiJobManager::Instance()->OnExitJob();
    // Saving comes after OnExitJob, so that it runs once the job has been ended.
    JobsManager::Save();
    playerInfo->Close();
}

int TaxiJobUIFinishPanel::GetTotalMoney() const {
    return bonusUI->Apply(Ride().GET_TOTAL_MONEY());
}

int TaxiJobUIFinishPanel::GetTotalXP() const {
    return bonusUI->Apply(Ride().GET_TOTAL_XP());
}

}  // namespace KorvelStudios
