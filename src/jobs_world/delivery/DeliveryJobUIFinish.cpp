/*
 * Shows the result of a round and credits its money and experience. ShowFinishPanel fills the
 * panel and pays at once, so confirming pays nothing more. The vehicle bonus has to reach bonusUI
 * before the totals are worked out, because GetMoneyTotal and GetXpTotal pass the round's pay
 * through it. ShowAd_Get2X can pay the same totals again, and ConfirmClose leaves the round and
 * saves.
 */
#include "jobs_world/delivery/DeliveryJobUIFinish.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/jobs/JobBonusUI.h"
#include "jobs_world/jobs/JobsManager.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/RewardAd.h"
#include "shell/menu/GameUI.h"
#include "shell/profile/GameMain.h"
#include "shell/profile/LevelManager.h"
#include "shell/ui/PlayerAndMoneyInfo.h"
#include "shell/ui/UIFormatStringHelper.h"
#include "vehicle/jobs/VehicleJob.h"

using namespace engine;

namespace KorvelStudios {
namespace {

// The advert button needs at least this much money: a payout of 10 hides it, 11 shows it.
constexpr int kLeastWorthDoubling = 11;

// Needs a manager with a current job; ShowFinishPanel and the advert's callback check both before
// they get here.
const DeliveryJob& Round() {
    return *DeliveryJobManager::Instance->currentJob;
}

}  // namespace

void DeliveryJobUIFinish::ShowFinishPanel() {
    if (!DeliveryJobManager::Instance || !DeliveryJobManager::Instance->currentJob) return;
    UIPanel::Open();
    playerInfo->Open();
    // Must be found before BonusVehicle, ShowPay and the payments, which all use it. Inactive
    // objects are searched too, as the bonus display may be switched off.
    bonusUI = object().GetInChildren<JobBonusUI>(Inactive::Include);
    bonusUI->ShowBonusUI();
    BonusVehicle();
    ShowRound();
    ShowPay();
    SendJobMoneyToPlayer();
    SendJobExperienceToPlayer();
    // Refreshed after both payments, so that the player's figures are not drawn from before them.
    playerInfo->UpdateUI();
    GameUI::CheckOverlappingUI();
}

void DeliveryJobUIFinish::BonusVehicle() {
    using enum VehicleJob::VehicleBonusType;
    const Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    // A car without a job profile earns no bonus.
    const Ref<VehicleJob> profile = car ? car->Get<VehicleJob>() : nullptr;
    if (!profile) return;
    const VehicleJob::VehicleBonus bonus = profile->vehicleBonus;
    const bool food = Round().deliveryType == DeliveryType::Food;
    // The two Everyone types count for either kind of round, while the other two must match it: a
    // FoodDelivery bonus is left out after an object round.
    if (bonus.type == EveryoneMoney || bonus.type == EveryoneJob || (bonus.type == FoodDelivery && food) ||
        (bonus.type == ObjectDelivery && !food))
        bonusUI->ShowVehicleBonus(bonus);
}

void DeliveryJobUIFinish::ShowRound() {
    const DeliveryJob& round = Round();
    if (kindIcon) kindIcon->SetSprite(round.deliveryType == DeliveryType::Food ? "fastfood" : "inventory_2");
    deliveryCount->SetText(
        fmt::format("{} / {}", round.GameplayInfo.CHECKPOINTS_COMPLETED, round.ALL_Checkpoints.size()));
    totalPlayerTime->SetText(UIFormatStringHelper::FormatTimer(round.GameplayInfo.PLAYER_TIME));
    totalPlayerDistance->SetText(UIFormatStringHelper::FormatDistance(round.GameplayInfo.PLAYER_DISTANCE));
    routeDistance->SetText(UIFormatStringHelper::FormatDistance(round.RouteInfo.TOTAL_DISTANCE));
    routeDistanceMoney->SetText(fmt::format("+ ${}", round.GET_MONEY_ROUTE()));

    const float delivered = round.DeliveryPercent();
    // The whole line is switched through the parent, so it disappears when every stop was
    // delivered.
    deliveryCountMoney->object().transform().Parent()->object().SetActive(delivered < 1.f);
    // The deduction is the undelivered share of the route's money: with 200 for the route and 0.75
    // delivered it reads "- $50".
    deliveryCountMoney->SetText(fmt::format("- ${}", RoundToInt((1.f - delivered) * float(round.GET_MONEY_ROUTE()))));
}

void DeliveryJobUIFinish::ShowPay() {
    const int money = GetMoneyTotal(), xp = GetXpTotal();
    RewardAdButton->SetActive(RewardAd::CanShow() && money >= kLeastWorthDoubling);
    // The indicator also records that the advert has paid, so it is cleared for each new payout.
    RewardedIndicator->SetActive(false);
    totalMoney->SetText(fmt::format("+ $ {}", money));
    totalXp->SetText(fmt::format("+ Xp {}", xp));
    // An advert adds the same amount once more, so 40 already paid becomes 80 in all.
    bonusMoney2X->SetText(fmt::format("$ {}", 2 * money));
    bonusXp2X->SetText(fmt::format("+ Xp {}", 2 * xp));
}

int DeliveryJobUIFinish::GetMoneyTotal() const {
    return bonusUI->Apply(Round().GET_MONEY_PLAYER());
}

int DeliveryJobUIFinish::GetXpTotal() const {
    return bonusUI->Apply(Round().GET_XP_PLAYER());
}

void DeliveryJobUIFinish::SendJobMoneyToPlayer() const {
    GameMain::AddPlayerMoney(GetMoneyTotal());
}

void DeliveryJobUIFinish::SendJobExperienceToPlayer() const {
    LevelManager::AddExperience(GetXpTotal());
}

void DeliveryJobUIFinish::ShowAd_Get2X() {
    if (!DeliveryJobManager::Instance) return;
    AdManager::ShowRewardAd(DeliveryJobManager::Instance, [self = Ref(this)](AdState result) {
        // The panel may be gone when the advert ends, hence the check of self. An active indicator
        // means that the second payment was already made.
        if (result != AdState::Completed || !self || self->RewardedIndicator->ActiveSelf()) return;
        if (!DeliveryJobManager::Instance || !DeliveryJobManager::Instance->currentJob) return;
        self->RewardAdButton->SetActive(false);
        // Set before the payments, so that a repeated callback stops at the check above.
        self->RewardedIndicator->SetActive(true);
        self->SendJobMoneyToPlayer();
        self->SendJobExperienceToPlayer();
        self->playerInfo->UpdateUI();
    });
}

void DeliveryJobUIFinish::ConfirmClose() {
    // A second press finds the panel closed and does not leave the round again.
    if (!isOpen) return;
    Close();
    if (DeliveryJobManager::Instance) DeliveryJobManager::Instance->OnExitJob();
    JobsManager::Save();
}

// Only puts the screens away. Leaving the round belongs to ConfirmClose, so ClosePanels can call
// this without ending a job.
void DeliveryJobUIFinish::Close() {
    UIPanel::Close();
    playerInfo->Close();
    GameUI::CheckOverlappingUI();
}

}  // namespace KorvelStudios
