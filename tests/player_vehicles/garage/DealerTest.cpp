/*
 * Checks the rules for getting and losing cars: rentals, timed deliveries, adverts, level rewards,
 * buying and selling. A small catalogue is registered and the profile is kept as plain JSON, so a
 * test can write a damaged record by hand and compare the exact text afterwards. Time comes from a
 * member of the fixture that the tests move by assignment. The garage and shop screens are driven
 * by calling their methods, and what they show is read from the spawned car.
 */
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "player_vehicles/garage/CarRewardedLevelData.h"
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "player_vehicles/garage/VehicleGarage.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/garage/VehicleShop.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/LevelManager.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

constexpr int kZone = -180;  ///< minutes: Brasília

DateTime At(int hour, int minute, int second = 0) {
    DateTime time = *DateTime::From(2025, 3, 1, hour, minute, second);
    time.zoneMinutes = kZone;
    return time;
}

/// Three models, one of them the prize of a task, and a device clock that the test sets.
struct Dealer : testing::Test {
    Dealer() {
        // The clock reads the member at call time, so assigning to now moves time for the code
        // under test.
        DateTime::SetWallClock([this] { return now; });
        const Template car{"Car", [](SceneObject& root) { root.Add<VehicleData>(); }};
        VehicleDatabase::VehicleItem truck{"Truck", "truck", 1001, car};
        // The delivery time is 600 seconds: an unlock at 10:00 is due at 10:10.
        truck.vehicleTaskReward = VehicleTaskReward{"truck_task", "", 600, "Repare os postes"};
        truck.canUnlockWithAd = true;
        Assets::Register<VehicleDatabase>(VehicleDatabase::kAssetName, [car, truck] {
            return VehicleDatabase{{{"Sedan", "sedan", 100, car}, {"Van", "van", 200, car}, truck}};
        });
        GameData::garage = Json::Object();
        GameData::player = Json::Object();
    }
    // The installed clock points into this fixture and must be taken out before the fixture is
    // gone.
    ~Dealer() override { DateTime::SetWallClock({}); }

    static const VehicleTaskReward& Task() { return *VehicleDatabase::Find("truck")->vehicleTaskReward; }
    static void Stored(std::string_view garage) { GameData::garage = Json::Parse(garage); }

    DateTime now = At(10, 0);
};

TEST_F(Dealer, ARentalLastsFortyFiveMinutesAndAnUnreadableStartHasRunOut) {
    Stored(R"({"vehicles":{"a":{"uid":"van","key_save":"a"}}})");
    // The JSON value refers to the stored entry, so the start time written here is found by the
    // later check.
    VehicleManager::StartRental(VehicleDataManager::dataVehicles()["a"]);
    const auto secondsLeft = [] {
        float left = 0;
        // NAN fails any comparison, so an entry that is not counted as rented cannot pass by
        // accident.
        VehicleManager::CheckAluguelVeiculo([&](bool rented, float seconds) { left = rented ? seconds : NAN; });
        return left;
    };
    now = At(10, 44, 59);
    // A rental runs for 2700 s; at 10:44:59, 2699 of them have passed.
    EXPECT_FLOAT_EQ(secondsLeft(), 1.f);
    now = At(10, 45);
    EXPECT_FLOAT_EQ(secondsLeft(), 0.f);

    // The same moment written in another zone.
    VehicleDataManager::dataVehicles()["a"].Set("algtm", "2025-03-01T13:30:00.0000000+00:00");
    // 13:30 at zone zero is 10:30 here. At 10:45, 900 s have gone and 1800 remain.
    EXPECT_FLOAT_EQ(secondsLeft(), 1800.f);
    for (const Json start : {Json("ontem"), Json(7), Json()}) {
        VehicleDataManager::dataVehicles()["a"].Set("algtm", start);
        EXPECT_LT(secondsLeft(), 0.f) << start.ToText();
    }
}

TEST_F(Dealer, ADeliveryIsReadyASecondEarlyCountedFromTheFirstUnlock) {
    Task().UNLOCK();
    now = At(10, 5);
    // The second unlock must not restart the wait. Counted from 10:05 the truck would be due at
    // 10:15, but it is ready at 10:09:59, 599 s after the first one.
    Task().UNLOCK();
    now = At(10, 9, 58);
    EXPECT_FALSE(Task().TimerIsCompleted());
    now = At(10, 9, 59);
    EXPECT_TRUE(Task().TimerIsCompleted());

    // Setting the clock back to 30 s after the unlock makes the delivery pending again, so the
    // result below comes from CompleteTimer and not from elapsed time.
    now = At(10, 0, 30);
    Task().CompleteTimer();
    EXPECT_TRUE(Task().TimerIsCompleted());
    EXPECT_TRUE(Task().Unlocked());
}

TEST_F(Dealer, AnUnlockWithoutATimeOrWithAnUnreadableOneIsDeliveredAtOnce) {
    Task().UNLOCK_NOW();
    EXPECT_TRUE(Task().TimerIsCompleted());
    EXPECT_FALSE(Task().IsUnlockedTime());
    // Completing a timer that has no start time must not write one.
    Task().CompleteTimer();
    EXPECT_FALSE(Task().IsUnlockedTime());

    GameData::player["vehicle_tasks"]["truck_task"].Set("unlocked_time", "amanhã");
    EXPECT_TRUE(Task().TimerIsCompleted());
}

TEST_F(Dealer, ADamagedRecordReadsAsAbsentAndOnlyThePlaceThatIsWrittenIsReplaced) {
    GameData::player = Json::Parse(R"({"vehicle_tasks":{"truck_task":[1],"other":{"unlocked":true}},
        "vehicle_unlocked_byAd":{"truck":{"adcount":2.5},"van":{"adcount":2}}})");
    EXPECT_FALSE(Task().Unlocked());
    // A count of 2.5 is read as 0, not cut down to 2; the neighbouring whole number is still read.
    EXPECT_EQ(VehicleDatabase::Find("truck")->playerWatchedAdCount(), 0);
    EXPECT_EQ(VehicleDatabase::Find("van")->playerWatchedAdCount(), 2);

    // The write turns the broken array into an object holding just the new field. The other task
    // keeps its contents.
    Task().SetClaimed(true);
    EXPECT_EQ(GameData::player["vehicle_tasks"].ToText(),
              R"({"truck_task":{"claimed":true},"other":{"unlocked":true}})");

    GameData::player.Set("vehicle_tasks", "nada");
    EXPECT_FALSE(Task().Claimed());
    GameData::player.Set("vehicle_unlocked_byAd", -1);
    EXPECT_EQ(VehicleDatabase::Find("van")->playerWatchedAdCount(), 0);

    const CarRewardedLevelData::VehicleReward reward{"van", 50, 3};
    GameData::player.Set("vehicle_rewards_level", Json::Parse(R"({"CRL_van":{"picked":"sim","ad_watch":-2}})"));
    EXPECT_EQ(reward.ADWatched(), 0);
    // The damaged count of -2 is read as 0, so one advert gives 1 and not -1. The unreadable
    // picked value stays as it was.
    reward.OnWatchAd();
    EXPECT_EQ(GameData::player["vehicle_rewards_level"].ToText(), R"({"CRL_van":{"picked":"sim","ad_watch":1}})");
}

struct GarageOnShow : Dealer {
    GarageOnShow() {
        SceneObject& scene = SceneObject::Create("Garage");
        garage = scene.Add<VehicleGarage>();
        garage->spawnPoint = scene.AddChild("Stand").transform();
    }
    std::string Shown() const {
        // The key is used rather than the uid, because two owned cars can be of the same model.
        return garage->currentVehicle ? garage->currentVehicle->Get<VehicleData>()->key : "none";
    }

    Ref<VehicleGarage> garage;
};

TEST_F(GarageOnShow, PagingPassesATruckOnItsWayInBothDirectionsAndShowsItOnceDelivered) {
    Stored(R"({"vehicles":{"a":{"uid":"sedan","key_save":"a"},
        "t":{"uid":"truck","key_save":"t","IsRecompensa":true,"RecompensaId":"truck_task"},
        "c":{"uid":"van","key_save":"c"}}})");
    // The stored order is a, t, c, and the truck is due at 10:10. Until then paging goes from a
    // straight to c, and back from a it wraps round to c.
    Task().UNLOCK();
    garage->StartGarage();
    EXPECT_EQ(Shown(), "a");
    garage->NextCar();
    EXPECT_EQ(Shown(), "c");
    garage->PrevCar();
    EXPECT_EQ(Shown(), "a");
    garage->PrevCar();
    EXPECT_EQ(Shown(), "c");

    now = At(10, 10);
    // From c the previous entry is now the delivered truck, so it is no longer passed over.
    garage->PrevCar();
    EXPECT_EQ(Shown(), "t");
}

TEST_F(GarageOnShow, AGarageOfTrucksOnTheirWayShowsNothing) {
    Stored(R"({"vehicles":{"t":{"uid":"truck","key_save":"t","IsRecompensa":true},
        "u":{"uid":"truck","key_save":"u","IsRecompensa":true}}})");
    Task().UNLOCK();
    garage->StartGarage();
    EXPECT_EQ(Shown(), "none");
    // With no entry to stop at, paging must come to an end instead of searching in a circle. These
    // entries carry no RecompensaId and are held back all the same.
    garage->NextCar();
    garage->PrevCar();
    EXPECT_EQ(Shown(), "none");
}

TEST_F(GarageOnShow, SellingTheSelectedCarPaysHalfOnceAndSelectsTheFirst) {
    Stored(R"({"vehicles":{"a":{"uid":"sedan","key_save":"a"},"t":{"uid":"truck","key_save":"t"}},"selected":"t"})");
    GameDataHandle::SetMoney(10);
    garage->StartGarage();
    EXPECT_EQ(Shown(), "t");
    garage->SellVehicle("t");
    garage->SellVehicle("t");
    // Half of 1001 is paid as 500, so 10 becomes 510. The second sale finds no such car and pays
    // nothing.
    EXPECT_EQ(GameDataHandle::Money(), 510);
    EXPECT_EQ(VehicleDataManager::dataGarage()["selected"].AsText(), "a");
    EXPECT_EQ(Shown(), "a");
}

TEST_F(Dealer, TheAdvertUnlockCountsForTheModelTappedAndDiesWithTheShop) {
    const auto openShop = [] {
        SceneObject& scene = SceneObject::Create("Shop");
        auto& shop = scene.Add<VehicleShop>();
        shop.spawnPoint = scene.transform();
        shop.StartShop();
        return Ref(shop);
    };
    Ref<VehicleShop> shop = openShop();
    // Going back from the first model wraps round to the truck, the last in the catalogue.
    shop->PrevCar();
    ASSERT_EQ(shop->currentVehicleDatabase->uid, "truck");
    for (int tap = 0; tap < 5; ++tap) shop->CountAdvertFor("truck");
    // The shop moves on to another model before the adverts are counted; they must still go to the
    // truck.
    shop->NextCar();
    test::Play(1.f);
    // Of five taps three are counted: at that number the truck is handed over, once, and the rest
    // have no effect.
    EXPECT_EQ(VehicleDatabase::Find("truck")->playerWatchedAdCount(), 3);
    EXPECT_EQ(VehicleDataManager::vehicleCount(), 1);
    EXPECT_EQ(VehicleDataManager::GetVehicleSavedData(0).value()["uid"].AsText(), "truck");

    // Clearing the player's record starts the count at zero again, so the last check sees just the
    // tap whose shop was destroyed before it was counted.
    GameData::player = Json::Object();
    shop->CountAdvertFor("truck");
    Destroy(shop->object());
    test::Play(1.f);
    EXPECT_EQ(VehicleDatabase::Find("truck")->playerWatchedAdCount(), 0);
}

TEST_F(Dealer, TheSameModelBoughtTwiceIsTwoCarsAndShortMoneyBuysNothing) {
    SceneObject& scene = SceneObject::Create("Shop");
    auto& shop = scene.Add<VehicleShop>();
    shop.spawnPoint = scene.transform();
    shop.StartShop();
    // 250 covers two sedans at 100 and leaves 50, so the third purchase is refused and takes
    // nothing.
    GameDataHandle::SetMoney(250);
    EXPECT_TRUE(shop.BuyCar());
    EXPECT_TRUE(shop.BuyCar());
    EXPECT_FALSE(shop.BuyCar());
    EXPECT_EQ(GameDataHandle::Money(), 50);
    ASSERT_EQ(VehicleDataManager::vehicleCount(), 2);
    std::string first, second, uid;
    VehicleDataManager::GetVehicleSavedData(0, first, uid);
    VehicleDataManager::GetVehicleSavedData(1, second, uid);
    EXPECT_NE(first, second);
    // Two keys are not enough: the entries must also be separate nodes, or a change to one car
    // would show on the other.
    EXPECT_FALSE(VehicleDataManager::dataVehicles()[first].SameNode(VehicleDataManager::dataVehicles()[second]));
}

TEST_F(Dealer, ALevelRewardIsReachedByLevelOrByAdvertsAndTakenOnce) {
    using State = CarRewardedLevelData::VehicleRewardState;
    // The van needs level 10 or three adverts. The sedan needs level 2, and its advert count of 0
    // means that adverts do not open it.
    const CarRewardedLevelData rewards{{{"van", 10, 3}, {"sedan", 2, 0}}};
    const auto& byAds = rewards.vehicleRewards[0];
    const auto& byLevel = rewards.vehicleRewards[1];
    GameDataHandle::SetXP(LevelManager::GetXpToNextLevel(1));
    // Setting the experience does not suffice for the test; the level is brought up to date by
    // this call.
    LevelManager::UpdateLevel();
    EXPECT_EQ(rewards.GetVehicleCanGet(), -1);

    byAds.OnWatchAd();
    byAds.OnWatchAd();
    EXPECT_EQ(byAds.State(), State::None);
    byAds.OnWatchAd();
    EXPECT_EQ(byAds.State(), State::CanGet);
    EXPECT_EQ(rewards.GetVehicleCanGet(), 0);
    byAds.PickUp();
    // A second pick-up must not add a second van.
    byAds.PickUp();
    EXPECT_EQ(byAds.State(), State::Picked);
    EXPECT_EQ(VehicleDataManager::vehicleCount(), 1);
    EXPECT_EQ(rewards.GetVehicleCanGet(), 0);

    for (int watched = 0; watched < 5; ++watched) byLevel.OnWatchAd();
    EXPECT_EQ(byLevel.State(), State::None);
    GameDataHandle::SetXP(LevelManager::GetXpToNextLevel(2) + 1);
    LevelManager::UpdateLevel();
    EXPECT_EQ(rewards.GetVehicleCanGet(), 1);
}

}  // namespace
