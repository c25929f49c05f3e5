/*
 * Checks the dirt level a car reads from its garage entry and the end of a visit to the car wash.
 * Both sides start work that finishes later, so the tests destroy the owner midway and play on to
 * see that nothing acts on it afterwards.
 */
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/wash/CarWash.h"
#include "player_vehicles/wash/VehicleDirtSystem.h"
#include "support/Fleet.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;
using namespace test;

namespace {

using Dirt = OnAnEmptyLot;
using Wash = OnAnEmptyLot;

TEST_F(Dirt, AStoredLevelReadsWithinItsRange) {
    // Text and a missing value read as 0, while numbers are clamped: 3 becomes 1 and -1 becomes 0.
    for (const auto& [stored, level] :
         {std::pair(Json("sujo"), 0.f), {Json(3), 1.f}, {Json(-1), 0.f}, {Json(0.4f), 0.4f}, {Json(), 0.f}}) {
        Json entry = GarageEntry();
        // For the last case the field is left out altogether, not stored as null.
        if (stored.Exists()) entry.Set("dirt_level", stored);
        SceneObject& car = ShowCar(entry);
        EXPECT_FLOAT_EQ(car.Get<VehicleDirtSystem>()->dirtPercent(), level) << stored.ToText();
        Destroy(car);
        PlayFrames(1);
    }
    EXPECT_TRUE(Logged("is not a level from 0 to 1"));
}

TEST_F(Dirt, ACarGoneBeforeItsDustWasReadTakesTheReadingWithIt) {
    const Ref<SceneObject> car = VehicleManager::SpawnVehicle_By_Json(GarageEntry(), kZero, kIdentity);
    // Two frames are enough for the car to start up but come before its dust has been read.
    PlayFrames(2);
    Destroy(*car);
    Play(0.5f);
    EXPECT_FALSE(car);
}

TEST_F(Wash, AVisitEndsWithItsBayAndTheFadesOfAGoneBayDoNothing) {
    SceneObject& object = SceneObject::Create("bay");
    auto& bay = object.Add<CarWashLocation>();
    bay.washObjects = object.AddChild("props");
    PlayFrames(1);
    CarWashManager::currentCarWash = bay;
    CarWashManager::InsideCarWash = true;
    bay.Exit();
    Play(0.5f);
    // The bay goes while the exit is still fading; the 4 s after it let the remaining steps run
    // out.
    Destroy(object);
    Play(4.f);
    EXPECT_FALSE(CarWashManager::InsideCarWash);
    EXPECT_FALSE(CarWashManager::currentCarWash);
}

}  // namespace
