#include <fmt/ranges.h>

#include "jobs_world/delivery/DeliveryJobManager.h"
#include "pilot/Pilot.h"
#include "pilot/RouteDriver.h"
#include "pilot/Widgets.h"
#include "places/checkpoints/CheckpointJob.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/network/InternetStatus.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/LevelManager.h"
#include "vehicle/jobs/VehicleJob.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

DeliveryJobManager& Manager() {
    if (!DeliveryJobManager::Instance) Fail("there is no delivery here");
    return *DeliveryJobManager::Instance;
}

DeliveryJob& Round() {
    if (!Manager().currentJob) Fail("no delivery was accepted");
    return *Manager().currentJob;
}

DeliveryType Kind(const std::string& name) {
    if (name != "food" && name != "object") Fail("a delivery is of food or of objects");
    return name == "food" ? DeliveryType::Food : DeliveryType::Object;
}

/// An offer of that kind with exactly `stops` stops (any number for 0): a longer one is cut short and measured again,
/// a shorter one is withdrawn and drawn anew.
void SeedOffer(DeliveryType kind, int stops, int triesLeft) {
    DeliveryJob::GenerateJobAsync(kind, [=](std::shared_ptr<DeliveryJob> offer, bool made) {
        if (!made || stops == 0) return;
        if (std::ssize(offer->ALL_Checkpoints) < stops) {
            auto& offers = kind == DeliveryType::Food ? Manager().foodDeliveryJobs : Manager().objectsDeliveryJobs;
            std::erase(offers, offer);
            if (triesLeft == 0) Fail("no offer has {} stops", stops);
            return SeedOffer(kind, stops, triesLeft - 1);
        }
        offer->ALL_Checkpoints.resize(stops);
        offer->NEXT_Checkpoints = offer->ALL_Checkpoints;
        offer->CURRENT_Checkpoint = offer->GetNearestCheckpoint(offer->COLECT_Point->WorldPosition(), false);
        offer->CalculeTotalRouteDistance();
    });
}

/// The bonuses worked out anew from the car and the connection, as the receipt should have applied them.
int WithBonuses(int amount) {
    using enum VehicleJob::VehicleBonusType;
    const auto times = [](int base, float factor) { return RoundToInt(float(base) * factor); };
    if (InternetStatus::IsConnected()) amount = times(amount, 1.2f);
    const Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    const Ref<VehicleJob> profile = car ? car->Get<VehicleJob>() : nullptr;
    if (!profile || !profile->vehicleBonus.HasBonus()) return amount;
    const VehicleJob::VehicleBonus bonus = profile->vehicleBonus;
    const bool food = Round().deliveryType == DeliveryType::Food;
    if (bonus.type == EveryoneMoney || bonus.type == EveryoneJob ||
        bonus.type == (food ? FoodDelivery : ObjectDelivery))
        amount += times(amount, bonus.multiplier);
    return amount;
}

/// Checks the receipt and the profile of a new player after a first round, against the tariff worked out anew.
const Step expectDeliveryPay("expect-delivery-pay TIMES", [](const Line& line) {
    constexpr int kStartingMoney = 800, kStartingXp = 100;
    const DeliveryJob& round = Round();
    const int route = RoundToInt(round.RouteInfo.TOTAL_DISTANCE * 0.1075f);
    const float share = float(round.GameplayInfo.CHECKPOINTS_COMPLETED) / float(round.ALL_Checkpoints.size());
    const int base = RoundToInt(share * float(route)), baseXp = RoundToInt(0.3f * float(base));
    const int money = WithBonuses(base), xp = WithBonuses(baseXp), payouts = int(line.Number(0));
    if (!IsTextVisible(fmt::format("+ $ {}", money))) Fail("the receipt does not show {}", money);

    const int levelMoney = (LevelManager::currentLevel() - 1) * LevelManager::kMoneyPerLevel;
    const std::pair expected(kStartingMoney + payouts * money + levelMoney, kStartingXp + payouts * xp);
    const std::pair actual(GameDataHandle::Money(), GameDataHandle::XP());
    if (actual != expected) Fail("money and experience are {}, against {}", actual, expected);
});

const Step seedDeliveries("seed-deliveries food|object COUNT [STOPS]", [](const Line& line) {
    constexpr int kTries = 20;
    const DeliveryType kind = Kind(line.Text(0));
    Manager();
    for (int i = 0; i < int(line.Number(1)); ++i) SeedOffer(kind, int(line.Number(2, 0.f)), kTries);
    RunFrames(kTries);
});

/// Drives to every stop left, in the order the GPS gives, each one announced but the last.
const Step driveStops("drive-stops", [](const Line&) {
    constexpr float kLongestLeg = 900.f, kTransition = 4.f;  // seconds
    while (!Round().NEXT_Checkpoints.empty()) {
        const int before = Round().GameplayInfo.CHECKPOINTS_COMPLETED;
        DriveRoute(kLongestLeg);
        if (Round().GameplayInfo.CHECKPOINTS_COMPLETED != before + 1) Fail("the stop was not counted");
        if (Round().NEXT_Checkpoints.empty()) break;
        if (!WaitUntil([] { return IsTextVisible("Pedido Entregue!"); }, kTransition))
            Fail("the stop was not announced");
    }
});

const Reading food("delivery.food", [] { return int(DeliveryJobManager::Offers(DeliveryType::Food).size()); });
const Reading objects("delivery.objects", [] { return int(DeliveryJobManager::Offers(DeliveryType::Object).size()); });
const Reading stops("delivery.stops", [] { return int(Round().ALL_Checkpoints.size()); });
const Reading delivered("delivery.delivered", [] { return Round().GameplayInfo.CHECKPOINTS_COMPLETED; });
const Reading metres("delivery.metres", [] { return Round().RouteInfo.TOTAL_DISTANCE; });

}  // namespace

/// Where the car must go next in the round: its collect point, or the stop that the GPS shows.
Pose DeliverySpot(std::string_view spot) {
    const DeliveryJob& round = Round();
    const Ref<CheckpointJob>& target = spot == "collect" ? round.COLECT_Point : round.CURRENT_Checkpoint;
    if (!target) Fail("the round has no {} now", spot);
    return target->transform().WorldPose();
}

}  // namespace pilot
