/*
 * Checks how cars move between the catalogue, the saved garage and the scene. Spawning reads an
 * entry by index, by selection or by uid, and the spawned car keeps hold of its entry, so later
 * changes to the car's data land in the save. Damaged or unknown entries are passed over without
 * being rewritten. Rentals are measured against the network clock here, and the two spawner
 * components are checked for leaving one car apiece.
 */
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "player_vehicles/garage/MainMenuVehicleSpawner.h"
#include "player_vehicles/garage/SpawnVehicle.h"
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/network/CloudClock.h"
#include "shell/profile/GameData.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;
using namespace VehicleDataManager;
using namespace VehicleManager;

namespace {

struct Garage : testing::Test {
    Garage() {
        const Template car{"Car", [](SceneObject& root) { root.Add<VehicleData>(); }};
        Assets::Register<VehicleDatabase>(VehicleDatabase::kAssetName, [car] {
            return VehicleDatabase{{{"Sedan", "sedan", 100, car}, {"Van", "van", 200, car}}};
        });
    }

    static void Stored(std::string_view garage) { GameData::garage = Json::Parse(garage); }
    // Spawns whatever the selection leads to and gives its uid, or "none" when no car came out.
    static std::string SpawnedUid() {
        const Ref<SceneObject> car = Spawn_CurrentPlayer_SelectedVehicle(kZero, kIdentity);
        return car ? car->Get<VehicleData>()->uid : "none";
    }
};

TEST_F(Garage, ASpawnedCarWritesIntoItsGarageEntry) {
    AddNewVehicleToData("van");
    const Ref<VehicleData> car = SpawnGarageVehicle(0, kRight, kIdentity)->Get<VehicleData>();
    // The car's data and the garage entry are the same node, so this one Set shows up in the
    // stored text below.
    car->data.Set("fuel_level", 0.5f);

    // The key is the model's name followed by four to seven digits.
    EXPECT_THAT(car->key, testing::MatchesRegex("Van[0-9]{4,7}"));
    EXPECT_EQ(dataVehicles()[car->key].ToText(), R"({"key_save":")" + car->key + R"(","uid":"van","fuel_level":0.5})");
    EXPECT_EQ(car->vehicleDatabase()->price, 200);
    EXPECT_EQ(car->transform().Position(), kRight);
}

TEST_F(Garage, ACarFromTheCatalogueJoinsOnlyWhenItIsAdded) {
    SceneObject& car = *SpawnNewVehicle_By_UID("sedan", kZero, kIdentity);
    EXPECT_EQ(vehicleCount(), 0);
    AddVehicleToData(car);
    // Adding the same car object again finds it already in the garage and leaves the count at 1.
    AddVehicleToData(car);
    EXPECT_EQ(vehicleCount(), 1);
    EXPECT_THAT(GetVehicleSavedData(0)->Keys(), testing::ElementsAre("uid", "key_save"));
}

TEST_F(Garage, ARepeatedDrawDoesNotReplaceAnOwnedCar) {
    // Putting the generator back to this state makes the second purchase draw the same number as
    // the first. The clash of keys must be resolved, not overwrite the first sedan.
    const Random before = Random::Shared();
    AddNewVehicleToData("sedan");
    Random::Shared() = before;
    AddNewVehicleToData("sedan");
    EXPECT_EQ(vehicleCount(), 2);
}

TEST_F(Garage, ASelectionThatCannotBeUsedFallsToTheFirstKnownCarAndChangesNothing) {
    const std::string cars = R"("vehicles":{"x":{"uid":"gone"},"y":7,"a":{"uid":"sedan"},"b":{"uid":"van"}})";
    // Entry x has an unknown uid and y is not an object, so a is the first usable car. Selecting
    // x, y, a key that was sold or nothing at all therefore ends at the sedan.
    for (const auto& [selected, uid] : std::map<std::string, std::string>{
             {"b", "van"}, {"", "sedan"}, {"sold", "sedan"}, {"x", "sedan"}, {"y", "sedan"}}) {
        const std::string stored = "{" + cars + R"(,"selected":")" + selected + "\"}";
        Stored(stored);
        EXPECT_EQ(SpawnedUid(), uid) << selected;
        // The fallback is worked out on reading; the damaged selection stays in the save as it
        // was.
        EXPECT_EQ(GameData::garage.ToText(), stored);
    }

    // Four entries are stored, but x and y do not count, so valid indices are 0 and 1.
    EXPECT_EQ(vehicleCount(), 2);
    SetPlayerSelectedVehicle(1);
    for (const int bad : {-1, 2}) {
        // An index outside that range is ignored, and the van chosen before stays selected.
        SetPlayerSelectedVehicle(bad);
        EXPECT_FALSE(SpawnGarageVehicle(bad, kZero, kIdentity));
    }
    EXPECT_EQ(SpawnedUid(), "van");
}

TEST_F(Garage, AnUnknownUidIsLoggedAndGivesNothing) {
    AddNewVehicleToData("boat");
    EXPECT_TRUE(test::Logged("no vehicle with the uid \"boat\""));
    EXPECT_EQ(dataVehicles().Count(), 0);
    EXPECT_FALSE(SpawnNewVehicle_By_UID("boat", kZero, kIdentity));

    Stored(R"({"vehicles":{"x":{"uid":"boat"}}})");
    EXPECT_EQ(SpawnedUid(), "none");
}

TEST_F(Garage, ARentalRunsOutOnTheNetworkClock) {
    auto& clock = SceneObject::Create("Clock").Add<CloudClock>();
    // The debug value is an offset added to the clock, chosen so that it reads 14:15.
    clock.debugTime = *DateTime::From(2025, 3, 1, 14, 15) - clock.GetTime();
    clock.currentState = CloudClock::State::Initialized;

    const auto check = [](std::string entry) {
        Stored(R"({"vehicles":{"a":{"uid":"van",)" + entry + "}}}");
        // The answer can be returned straight away because the callback runs before the check
        // returns.
        std::pair<bool, float> answer;
        CheckAluguelVeiculo([&](bool rented, float seconds) { answer = {rented, seconds}; });
        return answer;
    };
    using testing::Lt, testing::Pair;
    // A start at 14:05 leaves 2700 - 600 = 2100 s. The false in alg does not matter: the field
    // being present marks the car as rented, and leaving it out gives the last case.
    EXPECT_THAT(check(R"("alg":false,"algtm":"2025-03-01T14:05:00.0000000-03:00")"), Pair(true, 2100.f));
    EXPECT_THAT(check(R"("alg":true,"algtm":"2025-03-01T13:15:00.0000000-03:00")"), Pair(true, -900.f));
    EXPECT_THAT(check(R"("alg":true,"algtm":"soon")"), Pair(true, Lt(0.f)));
    EXPECT_THAT(check(R"("alg":true)"), Pair(true, Lt(0.f)));
    EXPECT_THAT(check(R"("algtm":"2025-03-01T14:05:00.0000000-03:00")"), Pair(false, 0.f));
}

TEST_F(Garage, EachSpawnerLeavesOneCar) {
    AddNewVehicleToData("van");
    SceneObject::Create("Spot").Add<SpawnVehicle>();
    auto& menu = SceneObject::Create("Stand").Add<MainMenuVehicleSpawner>();
    // The pauses differ so that a new request can arrive while the previous car is still fresh. In
    // the end one car stands for each of the two spawners.
    for (const float pause : {0.7f, 0.2f, 1.f}) {
        menu.SpawnVehicle();
        test::Play(pause);
    }
    EXPECT_EQ(Scenes::FindAll<VehicleData>().size(), 2u);
}

}  // namespace
